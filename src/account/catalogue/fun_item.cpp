/*
 * Builds the model of a worn item from its definition and hangs its parts on the wearer's named
 * points.
 */
#include "account/catalogue/fun_item.h"

#include "core/component_accessor.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"

FunItem* FunItem::CreateFunItem(ks::FunItem* definition, engine::Transform* owner) {
    if (!definition || !owner) return nullptr;
    const FunItem* source = engine::Resources::Load<FunItem>("FunItems/" + definition->_ItemID);
    if (!source) return nullptr;

    // The definition and placed parts are recorded on this copy, not on the loaded resource.
    FunItem& model = engine::Instantiate(*source);
    model.m_params = definition;
    for (const Item& part : model._Items) model.PlacePart(part, *owner);
    return &model;
}

void FunItem::PlacePart(const Item& part, engine::Transform& owner) {
    // The first part on a point keeps it; later entries with that name are skipped.
    if (part._PointName.empty() || !part._Item || m_items.contains(part._PointName)) return;

    engine::Transform* point = ks::ComponentAccessor::GetChildByName(part._PointName, &owner);
    if (!point) {
        // Only this part is dropped; the others are still placed.
        ksi::App::Warning("fun item point [" + part._PointName + "] not found");
        return;
    }
    engine::GameObject& placed = engine::Instantiate(*part._Item, point->position(), point->rotation());
    placed.transform().SetParent(point);
    m_items[part._PointName] = &placed;
}

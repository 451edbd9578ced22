/*
 * Wraps a loose scene object in a tracking record and keeps its light probe anchor in step with
 * the sector it stands in. `Create` makes the record and the anchor but sets no sector, so
 * `SetSector` or `Reinit` has to come before `UpdateAnchor` on an object with an anchor. The
 * anchor is a scene object of its own, which `DestroyAnchor` removes.
 */
#include "level/spawning/dynamic_object.h"

#include "actors/zombie/enemy.h"
#include "core/ksi_app.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_desc.h"

namespace ks {

namespace {

constexpr float FALL_BELOW_SECTOR = 1;

engine::Transform* CreateAnchor(const engine::GameObject& object, engine::Transform* anchors) {
    const std::vector<engine::Renderer*> renderers = object.GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) {
        ksi::App::Warning("NULL RENDERERS " + object.name() + "active" +
                          (object.activeInHierarchy() ? "True" : "False"));
    }

    engine::Transform* anchor = nullptr;
    for (engine::Renderer* renderer : renderers) {
        if (!renderer->_UseLightProbes) continue;
        // Made at the first renderer that uses probes and shared by the rest, so an object without
        // such renderers gets no anchor.
        if (!anchor) anchor = &engine::GameObject::Create("@lpa_" + object.name(), anchors).transform();
        renderer->_ProbeAnchor = anchor;
    }
    return anchor;
}

}  // namespace

std::shared_ptr<DynamicObject> DynamicObject::Create(engine::GameObject* object, Type type,
                                                     engine::Transform* anchors) {
    if (!object || object->isStatic()) return nullptr;
    auto tracked = std::make_shared<DynamicObject>();
    tracked->objectTransform = &object->transform();
    tracked->lastObjPos = object->transform().position();
    tracked->type = type;
    tracked->lightProbe.anchorTransform = CreateAnchor(*object, anchors);
    return tracked;
}

Enemy* DynamicObject::enemy() const {
    return type == Type::SpawnedEnemy && objectTransform ? objectTransform->GetComponent<Enemy>() : nullptr;
}

void DynamicObject::SetSector(SectorDesc& sector) {
    currentSector = &sector;
    // In a sector whose bounds start at y = -2, the object counts as passed below -3.
    destroyHeight = sector.bounds.min.y - FALL_BELOW_SECTOR;
    if (type != Type::User) objectTransform->SetParent(&sector.sector->transform());
    UpdateAnchor();
}

void DynamicObject::Reinit(SectorDesc& sector) {
    onFade = false;
    // Taken from the transform as it is now, so the new pose must be set before this call.
    lastObjPos = objectTransform->position();
    SetSector(sector);
}

void DynamicObject::UpdateAnchor() const {
    if (!lightProbe.anchorTransform) return;
    const engine::Vec3 authoredPlace = currentSector->CalculateInitialPos(objectTransform->position());
    lightProbe.anchorTransform->setPosition(authoredPlace + lightProbe.anchorShift);
}

void DynamicObject::DestroyAnchor() const {
    if (lightProbe.anchorTransform) engine::DestroyNow(&lightProbe.anchorTransform->gameObject());
}

}  // namespace ks

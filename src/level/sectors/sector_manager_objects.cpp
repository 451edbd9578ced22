/*
 * Keeps track of the objects that live on the laid street and passes them from sector to sector as
 * they move. An update drops entries that have lost their transform or lie far enough behind the
 * camera, and moves an entry into the list of the sector it has reached. An entry leaves its list
 * before it is disposed of, and its type then decides the rest: a spawned object goes back to the
 * respawn manager, a prop is destroyed, and a user's object is only unparented.
 */
#include <algorithm>

#include "actors/zombie/enemy.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_manager.h"
#include "level/sectors/sector_prepared.h"

namespace ks {

namespace {

constexpr float STILL_DISTANCE_SQ = 1e-10f;

DynamicObjects::iterator Find(DynamicObjects& objects, const engine::Transform* object) {
    return std::ranges::find_if(objects, [&](const auto& entry) { return entry->objectTransform == object; });
}

}  // namespace

// An object without autoDestroy goes into the manager's own list, where lying behind the camera
// never removes it. One with autoDestroy joins the sector around it and can be destroyed once
// passed.
void SectorManager::AddLightProbeObject(engine::GameObject* object, bool autoDestroy) {
    if (!m_initialized || !object) return;
    SectorDesc& sector = SectorFor(object->transform().position());
    DynamicObjects& keeper = autoDestroy ? sector.dynamicObjects : m_dynamicObjects;
    if (Find(keeper, &object->transform()) != keeper.end()) {
        return ksi::App::Error(
            "light probe object " + object->name() +
            (autoDestroy ? " has been already added to sector" : " has been already added to dobjects"));
    }

    const auto type = autoDestroy ? DynamicObject::Type::User_Autodestroy : DynamicObject::Type::User;
    if (auto tracked = CreateDynamicObject(object, type, sector)) keeper.push_back(std::move(tracked));
}

// Looks in the manager's own list alone, so an object added with autoDestroy counts as not found.
// The game object itself survives, since its entry is of type User.
void SectorManager::RemoveLightProbeObject(engine::GameObject* object) {
    if (!m_initialized || !object || DestroyDynamicObject(&object->transform(), m_dynamicObjects)) return;
    ksi::App::Error("RemoveLightProbeObject: light probe object " + object->name() + " not found");
}

bool SectorManager::DestroyObject(const engine::Transform* object) {
    if (!m_initialized || !object) return false;
    if (DestroyDynamicObject(object, m_currentSector->dynamicObjects)) return true;
    for (const Side side : SIDES) {
        for (const auto& sector : m_sectors[side]) {
            if (DestroyDynamicObject(object, sector->dynamicObjects)) return true;
        }
    }
    return false;
}

void SectorManager::UpdateObjects() {
    UpdateDynamicObjects(m_dynamicObjects, false);
    AddInteractableObjects(*m_currentSector);
    UpdateDynamicObjects(m_currentSector->dynamicObjects, m_destroyPassedObjects);
    UpdateObjectsAhead(m_sectors[Side::Up]);
    UpdateObjectsAhead(m_sectors[m_onTurn]);
    for (const auto& behind : m_sectors[Side::Down])
        UpdateDynamicObjects(behind->dynamicObjects, m_destroyPassedObjects);
}

// Objects are updated in the nearest sector of the chain only. Waking goes on from sector to
// sector until a waiting zombie is out of reach, and the sectors beyond that one are left as they
// are.
void SectorManager::UpdateObjectsAhead(const Chain& chain) {
    if (chain.empty()) return;
    UpdateDynamicObjects(chain.front()->dynamicObjects, false);
    for (const auto& sector : chain) {
        sector->ActivatePhysicObjects();
        if (AddInteractableObjects(*sector)) break;
    }
}

/// Walks backwards and by index, since entries leave on the way and a zombie that is handled may spawn others.
void SectorManager::UpdateDynamicObjects(DynamicObjects& objects, bool destroy) {
    for (auto i = std::ssize(objects) - 1; i >= 0; --i) {
        // The copy keeps the entry alive after the erase below, when DestroyDynamicObject still
        // needs it.
        const std::shared_ptr<DynamicObject> object = objects[i];
        const bool gone = !object->objectTransform || (destroy && FadeIfPassed(*object));
        // FollowMove must not run for a gone entry, as it reads the position through a transform
        // that may be null. Where it returns true, the entry already stands in its new sector's
        // list and only the old place is erased.
        if (gone || FollowMove(object)) objects.erase(objects.begin() + i);
        if (gone) DestroyDynamicObject(object);
    }
}

/// True once the object is so far behind, or below, that it can go.
bool SectorManager::FadeIfPassed(DynamicObject& object) const {
    const engine::Vec3 pos = object.objectTransform->position();
    const engine::Vec3 fromRunner = pos - m_cameraPos;
    // Behind means a negative dot product: with the camera looking along +z, an offset of (0, 0,
    // -5) gives -5. An object below its destroyHeight counts as passed even when it is ahead.
    if (pos.y >= object.destroyHeight && engine::Dot(fromRunner, m_cameraDir) >= 0) return false;

    // The flag lets the fade start once, though this line is reached again on later updates until
    // the unload distance is met.
    if (!std::exchange(object.onFade, true) && object.enemy()) object.enemy()->FadeOut(m_fadeOutTime);
    return engine::LengthSquared(fromRunner) >= m_unloadDistanceSq;
}

/// True if the object has crossed into another sector, which now keeps it.
bool SectorManager::FollowMove(const std::shared_ptr<DynamicObject>& object) {
    const engine::Vec3 pos = object->objectTransform->position();
    if (engine::LengthSquared(pos - object->lastObjPos) < STILL_DISTANCE_SQ) return false;
    // Set only after a move long enough to count, so slow drift adds up: with steps of 0.000004
    // the third makes 0.000012, which is over the limit of 0.00001.
    object->lastObjPos = pos;
    if (object->currentSector && object->currentSector->bounds.Contains(pos)) {
        object->UpdateAnchor();
        return false;
    }

    // The chain behind is not searched, so an object that wanders back there stays with the sector
    // it had.
    SectorDesc* sector = FindSector(pos, {Side::Up, Side::Right, Side::Left});
    if (!sector) return false;
    object->SetSector(*sector);
    if (object->type == DynamicObject::Type::User) return false;
    sector->dynamicObjects.push_back(object);
    return true;
}

/// The current sector or else the first of those chains that holds the point; null if none does.
SectorDesc* SectorManager::FindSector(engine::Vec3 pos, std::initializer_list<Side> chains) const {
    if (m_currentSector->bounds.Contains(pos)) return m_currentSector.get();
    for (const Side side : chains) {
        for (const auto& sector : m_sectors[side]) {
            if (sector->bounds.Contains(pos)) return sector.get();
        }
    }
    return nullptr;
}

SectorDesc& SectorManager::SectorFor(engine::Vec3 pos) const {
    SectorDesc* sector = FindSector(pos, {Side::Down, Side::Left, Side::Up, Side::Right});
    return sector ? *sector : *m_currentSector;
}

std::shared_ptr<DynamicObject> SectorManager::CreateDynamicObject(engine::GameObject* object, DynamicObject::Type type,
                                                                  SectorDesc& sector) const {
    auto tracked = DynamicObject::Create(object, type, m_anchorContainer);
    if (tracked) tracked->SetSector(sector);
    return tracked;
}

void SectorManager::DestroyDynamicObject(const std::shared_ptr<DynamicObject>& object) {
    using enum DynamicObject::Type;
    object->currentSector = nullptr;
    if (engine::Transform* transform = object->objectTransform) {
        switch (object->type) {
            case Spawned:
            // Returns at once, so the anchor of a spawned object is not destroyed here.
            case SpawnedEnemy: return Inspawn(object);
            case User: transform->SetParent(nullptr); break;
            case User_Autodestroy:
            case Physic: engine::DestroyNow(&transform->gameObject()); break;
            case None:
            default: ksi::App::Warning("unknown dynamic object type"); break;
        }
    }
    object->DestroyAnchor();
}

bool SectorManager::DestroyDynamicObject(const engine::Transform* object, DynamicObjects& objects) {
    const auto entry = Find(objects, object);
    if (entry == objects.end()) return false;
    const std::shared_ptr<DynamicObject> tracked = *entry;
    objects.erase(entry);
    DestroyDynamicObject(tracked);
    return true;
}

void SectorManager::DestroyDynamicObjects(DynamicObjects& objects) {
    // The list is emptied before the first entry goes, so nothing that happens during the
    // destruction can disturb the walk.
    for (const auto& object : std::exchange(objects, {})) DestroyDynamicObject(object);
}

void SectorManager::CreatePhysicObjects(SectorDesc& sector) const {
    const SectorPrepared* prepared = sector.sector->PreparedSector();
    if (!prepared) return;
    for (const engine::GameObject* prefab : prepared->PhysicObjects()) {
        if (!prefab) continue;
        engine::GameObject& prop =
            engine::Instantiate(*prefab, sector.CalculateInstancePos(prefab->transform().position()),
                                sector.rotation * prefab->transform().rotation());
        if (auto tracked = CreateDynamicObject(&prop, DynamicObject::Type::Physic, sector)) {
            sector.nonactivePhysicObjects.push_back(std::move(tracked));
        } else {
            engine::DestroyNow(&prop);
        }
    }
}

}  // namespace ks

/*
 * Makes the copies of the sector templates in advance and lends them out to the street. Draw only
 * chooses among the free copies; it is Place that marks one as in use and Release that frees it
 * again. The pointers handed out lead into m_copies, so they hold until CacheSectors builds the
 * list anew.
 */
#include "level/sectors/sectors_cache.h"

#include <algorithm>
#include <array>

#include "core/ksi_app.h"
#include "core/quality.h"
#include "core/rand.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_prepared.h"

namespace ks {

namespace {

constexpr int COPIES_PER_TEMPLATE = 2;
// The second template of kind 3 gets 3 * 65536 + 1 = 196609, so kinds cannot share an id below
// 65536 templates each.
constexpr int KIND_SHIFT = 16;  // an id is the kind above the template's index

/// The candidates of a draw, by kind: not the order in which the copies are made. The finish is never drawn.
constexpr std::array DRAW_ORDER{Sector::Type::Street, Sector::Type::LeftTurn, Sector::Type::RightTurn,
                                Sector::Type::Crossroads, Sector::Type::TJunction};

void CreateSectorObjectsByQuality(const Sector& copy, const SectorPrepared& prepared) {
    for (const engine::GameObject* decal : prepared.DecalObjects()) {
        if (!decal || !Quality::decals()) continue;
        engine::Instantiate(*decal, decal->transform().position(), {}).transform().SetParent(&copy.transform());
    }
    for (const engine::GameObject* effect : prepared.particles()) {
        if (effect) engine::Instantiate(*effect).transform().SetParent(&copy.transform());
    }
}

CachedSector* DrawByWeight(const std::vector<CachedSector*>& copies) {
    // Added as it stands, a negative weight would take its share from the templates after it.
    const auto weightOf = [](const CachedSector* copy) { return std::max(copy->weight, 0.0f); };
    float sum = 0;
    for (const CachedSector* copy : copies) sum += weightOf(copy);

    // With weights of 1 and 3 and a random value of 0.5, the draw is 2: the first copy reaches
    // only 1, the second 4, so the second is taken. If all weights are 0 the first copy is taken.
    // The list must not be empty.
    const float drawn = sum * Rand::Value();
    float weightSoFar = 0;
    for (CachedSector* copy : copies) {
        weightSoFar += weightOf(copy);
        if (weightSoFar >= drawn) return copy;
    }
    return copies.back();
}

}  // namespace

void CachedSector::Place(const Sector::Point& entry, engine::Vec3 joint, engine::Quat rotation) {
    // Relies on the copy standing unturned at initialPos, where Release puts it, because the
    // connection point is read in its present world position. With initialPos (100, 0, 0), the
    // point at (100, 0, -10), no rotation and a joint at (0, 0, 50), the copy goes to (0, 0, 60)
    // and its point falls on the joint.
    sector->transform().SetPose(joint + rotation * (initialPos - entry.connectionPoint->position()), rotation);
    inUse = true;
    sector->gameObject().SetActive(true);
}

void CachedSector::Release() {
    inUse = false;
    if (!sector) return;
    sector->gameObject().SetActive(false);
    sector->transform().SetPose(initialPos, {});
}

SectorsCache::SectorsCache() : m_cacheGameObject(&engine::GameObject::Create("@sectors").transform()) {}

void SectorsCache::CacheSectors(const Sectors& sectors) {
    ClearSectorsCache();
    for (const Sector::Type kind : Sectors::KINDS) {
        CacheSectors(sectors.OfKind(kind), kind, kind == Sector::Type::Finish ? 1 : COPIES_PER_TEMPLATE);
    }
}

void SectorsCache::CacheSectors(const Sectors::List& entries, Sector::Type type, int count) {
    int id = static_cast<int>(type) << KIND_SHIFT;
    for (const auto& [prefab, weight] : entries) {
        for (int i = 0; i < count; ++i) {
            Sector& copy = CopySector(*prefab);
            copy.gameObject().SetActive(false);
            copy.transform().SetParent(m_cacheGameObject);
            // Each copy carries the template's full weight, so a template with two free copies
            // counts twice in a draw.
            m_copies.push_back({&copy, weight, id, false, prefab->transform().position()});
        }
        ++id;
    }
}

void SectorsCache::ClearSectorsCache() {
    for (const CachedSector& copy : m_copies) {
        if (copy.sector) engine::DestroyNow(&copy.sector->gameObject());
    }
    m_copies.clear();
}

CachedSector* SectorsCache::finish() {
    // Works because KINDS ends with the finish, so its copy is the last one made. Whether it is in
    // use is not checked.
    const bool cached = !m_copies.empty() && m_copies.back().sector->SectorType() == Sector::Type::Finish;
    return cached ? &m_copies.back() : nullptr;
}

CachedSector* SectorsCache::Draw(const std::vector<int>& recentIDs, bool withJunctions) {
    std::vector<CachedSector*> fresh;
    std::vector<CachedSector*> recent;
    for (const Sector::Type kind : DRAW_ORDER) {
        if (IsJunction(kind) && !withJunctions) continue;
        for (CachedSector& copy : m_copies) {
            if (copy.inUse || copy.sector->SectorType() != kind) continue;
            (std::ranges::count(recentIDs, copy.id) > 0 ? recent : fresh).push_back(&copy);
        }
    }
    if (!fresh.empty()) return DrawByWeight(fresh);
    return recent.empty() ? nullptr : DrawByWeight(recent);
}

Sector& CopySector(const Sector& prefab) {
    Sector& copy = engine::Instantiate(prefab, prefab.transform().position(), engine::Quat());
    copy.Init();
    if (SectorPrepared* prepared = copy.PreparedSector()) {
        prepared->setInUse(true);
        CreateSectorObjectsByQuality(copy, *prepared);
    }
    return copy;
}

Transformation DrawEntryOffset(Sector::Type kind) {
    using enum Transformation;
    const auto oneOf = [](std::initializer_list<Transformation> offsets) {
        return offsets.begin()[Rand::Random(static_cast<int>(offsets.size()))];
    };
    // The lists follow the arms of each kind. A left turn has arms at Down and Left, hence _0 and
    // _90, and a T-junction has none at Up, so _180 is left out.
    switch (kind) {
        case Sector::Type::Street: return oneOf({_0, _180});
        case Sector::Type::LeftTurn: return oneOf({_0, _90});
        case Sector::Type::RightTurn: return oneOf({_0, _270});
        case Sector::Type::Crossroads: return oneOf({_0, _90, _180, _270});
        case Sector::Type::TJunction: return oneOf({_0, _90, _270});
        default: ksi::App::Error("invalid sector type"); return None;
    }
}

}  // namespace ks

/*
 * Chooses, places, records and removes the sectors of the street. LoadSector asks GetNextSector
 * for a template and its turn, puts the copy at the exit of the sector before it, has
 * CreateSectorDesc make the record, and joins the two. Whether the finish, a junction or any
 * sector may come next is decided from the finish request, the distance at the exit and the
 * sectors still ahead of the runner. CreateSectorDesc also serves the start sector, and
 * DestroySector undoes its work.
 */
#include <algorithm>

#include "core/ksi_app.h"
#include "core/platform.h"
#include "core/quality.h"
#include "engine/base/enum_names.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_manager.h"
#include "level/spawning/pickable.h"

namespace ks {

namespace {

constexpr float FINISH_LEAD = 15;         // the finish may be joined this much before its distance
constexpr float JUNCTION_CLEARANCE = 15;  // between the last junction's going out of sight and that joint
constexpr float FINISH_MARGIN = 5;        // the finish distance stays this far beyond the street's end
constexpr float PROGRESS_CORRECTION_TIME = 3;
constexpr float DESKTOP_ENEMY_FACTOR = 1.2f;

}  // namespace

// Every failure gives null and leaves fromSector unjoined. On success the caller receives the sole
// owner of the new record.
std::unique_ptr<SectorDesc> SectorManager::LoadSector(SectorDesc& fromSector, Side side, const Chain& prevSectors) {
    // The streaming asks only for a side that the sector has, and only ahead, left or right; anything else would place
    // the next street at no joint or with no heading.
    if (side == Side::None || !fromSector.points[side]) {
        ksi::App::Error("invalid sector connection point. sector=" + fromSector.sector->name() +
                        " side=" + engine::EnumName(side));
        return nullptr;
    }
    if (side != Side::Left && side != Side::Right && side != Side::Up) {
        ksi::App::Error("unable to calculate new player transformation. sector=" + fromSector.sector->name() +
                        " player transfrom=" + engine::EnumName(fromSector.playerTransform) +
                        " side=" + engine::EnumName(side));
        return nullptr;
    }
    const std::optional<NextSector> next = GetNextSector(fromSector, side, prevSectors);
    if (!next) {
        ksi::App::Error("unbale to get next sector prefab");
        return nullptr;
    }

    CachedSector& cached = *next->cached;
    // The runner's heading once past that exit. It says which of the new copy's own points will be
    // met as Down.
    const Transformation heading = CalculateTransform(fromSector.playerTransform, side);
    const Sector::Point* entry = GetSectorPoint(*cached.sector, next->transformation, heading, Side::Down);
    if (!entry) {
        ksi::App::Error("unable to get start(down) sector point. " + engine::EnumName(heading) + " " +
                        engine::EnumName(next->transformation));
        return nullptr;
    }

    // Placing comes before the record, which reads the copy's position and collider bounds. The
    // entry point is brought to the joint of the exit.
    cached.Place(*entry, fromSector.ConnectionAt(side), ToRotation(next->transformation));
    // The new entry takes over the distance of the exit, so distances run on without a gap: an
    // exit at 90 m makes the next sector start at 90 m.
    auto sector = CreateSectorDesc(*cached.sector, next->transformation, heading, fromSector.pointDistances[side],
                                   cached.initialPos, &fromSector, &cached);
    // CreateSectorDesc has already given the copy back, so there is nothing to undo here.
    if (!sector) return nullptr;

    // Joining needs the new sector's Down node, which exists only once the record has been made.
    fromSector.Join(side, *sector);
    if (m_showFinishSector == ShowFinishSector::InMeters) MoveFinishBeyond(*sector);
    if (const auto* finish = cached.sector->GetComponent<Sector_Finish>()) {
        sector->door = CreateDynamicObject(finish->Door(), DynamicObject::Type::User, *sector);
    }
    return sector;
}

std::optional<SectorManager::NextSector> SectorManager::GetNextSector(const SectorDesc& fromSector, Side side,
                                                                      const Chain& prevSectors) {
    const Transformation heading = CalculateTransform(fromSector.playerTransform, side);
    const FinishRule rule = ApplyFinishRule(fromSector, side, prevSectors);
    if (rule == FinishRule::Nothing) return std::nullopt;
    if (rule == FinishRule::Finish) {
        // The cache has a single finish copy, so one that stands in a side street must be released
        // before it can be placed here.
        WithdrawFinishFromSideStreets();
        return NextSector{m_cachedSectors.finish(), heading};
    }

    CachedSector* drawn = m_cachedSectors.Draw(RecentSectorIDs(prevSectors), rule == FinishRule::AnySector);
    if (!drawn) return std::nullopt;
    // When the copy's turn equals the heading, it is entered the way it was authored. The drawn
    // offset below lets the runner enter it from another side.
    if (m_disableSectorRotation) return NextSector{drawn, heading};
    return NextSector{drawn, CombineTransforms(heading, DrawEntryOffset(drawn->sector->SectorType()))};
}

/// There is one finish, so it is never laid beyond a junction at which the runner could still turn away from it, nor
/// asked for again while it stands ahead.
SectorManager::FinishRule SectorManager::ApplyFinishRule(const SectorDesc& fromSector, Side side,
                                                         const Chain& prevSectors) {
    if (m_showFinishSector == ShowFinishSector::None) return FinishRule::AnySector;
    if (!m_cachedSectors.finish()) return FinishRule::Nothing;

    // Looks at the current sector and at those already laid between it and the new one.
    const auto pending = [&](auto is) {
        const auto isOne = [&](const std::unique_ptr<SectorDesc>& sector) { return is(sector->type()); };
        return isOne(m_currentSector) || std::ranges::any_of(prevSectors, isOne);
    };
    const bool junctionPending = pending(IsJunction);
    if (m_showFinishSector == ShowFinishSector::Force) {
        const auto isFinish = [](Sector::Type kind) { return kind == Sector::Type::Finish; };
        const bool mustWait = junctionPending || pending(isFinish);
        // Only the street straight ahead has to wait. A side street is laid after the runner has
        // chosen it, so the finish may come there at once. While waiting, further junctions are
        // kept out so that the wait can end.
        return side == Side::Up && mustWait ? FinishRule::NoJunction : FinishRule::Finish;
    }

    // With the finish at 500 m and 100 m of view, finishFrom is 485. An exit before 370 m may get
    // any sector, one from 370 m up to 485 m gets no junction, and from 485 m on the finish is
    // laid unless a junction is still pending.
    const float finishFrom = m_finishDistance - FINISH_LEAD;
    const float distance = fromSector.pointDistances[side];
    if (distance < finishFrom - JUNCTION_CLEARANCE - m_forwardVisibleDistance) return FinishRule::AnySector;
    if (distance < finishFrom) return FinishRule::NoJunction;
    if (!junctionPending) return FinishRule::Finish;
    ksi::App::Warning("unable to show finish now");
    return FinishRule::NoJunction;
}

// Lists the newest sector first, so that the cut at the end drops the oldest. With 7 and 9 laid
// ahead, 3 as the current sector and 1, 2, 5 entered before it, the result is 9, 7, 3, 5. The
// start sector takes up a place with its -1.
std::vector<int> SectorManager::RecentSectorIDs(const Chain& prevSectors) const {
    std::vector<int> ids;
    for (auto sector = prevSectors.rbegin(); sector != prevSectors.rend(); ++sector) ids.push_back((*sector)->sectorID);
    ids.push_back(m_currentSector->sectorID);
    ids.insert(ids.end(), m_lastSetcorsID.rbegin(), m_lastSetcorsID.rend());
    if (std::ssize(ids) > UNIQ_SECTOR_COUNT) ids.resize(UNIQ_SECTOR_COUNT);
    return ids;
}

/// A runner who chose one side of a junction, and got the finish there, may yet take the other.
void SectorManager::WithdrawFinishFromSideStreets() {
    for (const Side side : {Side::Left, Side::Right}) {
        Chain& chain = m_sectors[side];
        if (chain.empty() || chain.back()->type() != Sector::Type::Finish) continue;
        // A side chain begins at the current sector, so this is the joint to open.
        m_currentSector->Unjoin(side);
        AddToDestroy(chain);
        // The queue is emptied now and not over the coming frames, because the finish copy is
        // about to be placed again.
        while (RemoveQueuedSector()) {
        }
    }
}

/// The progress takes the new, lower ratio at once; the correction adds the difference back from the next update on
/// and fades it out, so that the progress shown holds until the runner's new ratio catches up.
void SectorManager::MoveFinishBeyond(const SectorDesc& sector) {
    for (const Side side : SIDES) {
        // With the finish at 500 m and the runner at 412 m, the progress is 0.824. A new exit at
        // 510 m moves the finish to 515 m, the ratio drops to 0.8, and the correction starts at
        // 0.024.
        const float distance = sector.pointDistances[side] + FINISH_MARGIN;
        if (distance < m_finishDistance) continue;
        const float progress = engine::Clamp01(m_currentDistance / distance);
        m_progressCorrection.Reset(m_currentProgress - progress, 0, PROGRESS_CORRECTION_TIME);
        m_currentProgress = progress;
        m_finishDistance = distance;
    }
}

// Takes charge of the copy: if it lacks a collider or a Down point, the copy is destroyed or
// released and the result is null, so a caller must not touch it afterwards.
std::unique_ptr<SectorDesc> SectorManager::CreateSectorDesc(Sector& copy, Transformation sectorTransform,
                                                            Transformation playerTransform, float downPointDistance,
                                                            engine::Vec3 initialSectorPos, const SectorDesc* prevSector,
                                                            CachedSector* cachedSector) {
    auto sector = std::make_unique<SectorDesc>();
    sector->sector = &copy;
    // Filled in before the checks, because DestroySector decides by this pointer whether to
    // release the copy or destroy it.
    sector->cachedSector = cachedSector;
    if (cachedSector) sector->sectorID = cachedSector->id;
    for (const Side side : SIDES) sector->points[side] = GetSectorPoint(copy, sectorTransform, playerTransform, side);

    const std::optional<engine::Bounds> bounds = CalculateColliderBounds(copy.gameObject());
    if (bounds && !sector->points[Side::Down]) {
        ksi::App::Error("sector " + copy.name() + " has no down point. sector type=" +
                        engine::EnumName(copy.SectorType()) + " id=" + std::to_string(copy.instanceId()));
    }
    if (!bounds || !sector->points[Side::Down]) {
        DestroySector(std::move(sector));
        return nullptr;
    }

    sector->bounds = *bounds;
    sector->sectorTransform = sectorTransform;
    sector->playerTransform = playerTransform;
    sector->position = copy.transform().position();
    sector->rotation = ToRotation(sectorTransform);
    sector->initialPos = initialSectorPos;
    // Both calls rely on the points found above, and the second one needs the Down point to be
    // there.
    sector->UpdateSectorDistances(downPointDistance);
    sector->CreateLevelTrackPoints();
    // The record stays at the same address when its unique_ptr is moved on, so this raw pointer
    // holds for as long as the record lives.
    copy.SetSectorDesc(sector.get());

    const float factor = Platform::mobile() ? 1 : DESKTOP_ENEMY_FACTOR;
    // Off mobile a density of 0.5 becomes 0.6, and 0.9 would become 1.08 but is held at 1. The
    // density is taken at the entry and covers the whole sector.
    sector->enemyCoeff = engine::Clamp01(m_enemyOverDistance(downPointDistance) * factor);
    sector->enemyHealthMultiplier = m_enemyHealthMultiplier;
    ListRespawns(*sector);
    if (Quality::physicObjects()) CreatePhysicObjects(*sector);
    InitSectorAutoPickableObjects(*sector, prevSector, m_bonuses);
    // There is no current sector while the start sector is being made, so that one is left without
    // pickup objects.
    if (m_currentSector) CreateAutoPickableObjects(*sector, m_bonuses);
    return sector;
}

// Also accepts a half-made record from CreateSectorDesc, whose lists are still empty, and null.
// What was added to the sector goes first, the copy itself last.
void SectorManager::DestroySector(std::unique_ptr<SectorDesc> sector) {
    if (!sector) return;
    DestroyDynamicObjects(sector->dynamicObjects);
    DestroyDynamicObjects(sector->nonactiveInteractionObjects);
    DestroyDynamicObjects(sector->nonactivePhysicObjects);
    // Only the anchor is removed: the door is part of the finish copy, which is kept for another
    // use.
    if (sector->door) sector->door->DestroyAnchor();
    // A pickup that the runner has taken reads as null here and is passed over.
    for (const engine::Ref<Pickable>& pickup : sector->autoPickables) {
        if (pickup) engine::DestroyNow(&pickup->gameObject());
    }

    if (!sector->sector) return;  // it went with its scene
    for (const Side side : SIDES) {
        // The joints are opened before the copy is released, so that it does not carry a link to
        // an old neighbour into its next place.
        if (sector->points[side]) sector->points[side]->connectionPoint->Unjoin();
    }
    // The start sector's copy comes from no cache and is destroyed; the others are released to be
    // laid again.
    if (!sector->cachedSector) return engine::DestroyNow(&sector->sector->gameObject());
    sector->cachedSector->Release();
}

}  // namespace ks

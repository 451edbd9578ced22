/*
 * Puts pickups on a sector's authored spots, with each set pausing for a number of sectors between
 * its turns. The counters for that are handed from sector to sector, so
 * InitSectorAutoPickableObjects must run before CreateAutoPickableObjects, and both need the same
 * list of sets, already filtered by UsableBonusSets.
 */
#include "level/spawning/bonus_set.h"

#include "core/rand.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_desc.h"
#include "level/sectors/sector_prepared.h"
#include "level/spawning/pickable.h"

namespace ks {

namespace {

template <class T>
auto RandomPlaceIn(const std::vector<T>& list) {
    return list.begin() + Rand::Random(static_cast<int>(list.size()));
}

void PlacePickup(SectorDesc& sector, const Pickable& prefab, const AutoPickable& spot) {
    const engine::Vec3 pos = sector.CalculateInstancePos(spot.transform().position());
    Pickable& pickup = engine::Instantiate(prefab, pos, engine::Quat());
    pickup.transform().SetParent(&sector.sector->transform());
    sector.autoPickables.emplace_back(&pickup);
}

}  // namespace

std::vector<BonusSet> UsableBonusSets(std::vector<BonusSet> sets) {
    // Has to come before the filter below, so that a set holding nothing but null entries is
    // dropped as empty.
    for (BonusSet& set : sets) std::erase_if(set.bonuses, [](const Pickable* prefab) { return !prefab; });
    std::erase_if(
        sets, [](const BonusSet& set) { return set.bonuses.empty() || set.perSector <= 0 || set.throughSectors < 0; });
    return sets;
}

void InitSectorAutoPickableObjects(SectorDesc& sector, const SectorDesc* prevSector,
                                   const std::vector<BonusSet>& sets) {
    sector.bonusSectorSkipped.assign(sets.size(), 0);
    if (!prevSector || prevSector->bonusSectorSkipped.size() != sets.size()) return;
    for (std::size_t i = 0; i < sets.size(); ++i) sector.bonusSectorSkipped[i] = prevSector->bonusSectorSkipped[i] + 1;
}

void CreateAutoPickableObjects(SectorDesc& sector, const std::vector<BonusSet>& sets) {
    const SectorPrepared* prepared = sector.sector->PreparedSector();
    if (!prepared) return;
    // An empty spot in the authored list is no place to put a pickup.
    std::vector<engine::Ref<AutoPickable>> freeSpots = prepared->autoPickables();
    std::erase_if(freeSpots, [](const AutoPickable* spot) { return !spot; });
    // Leaves before the counters are touched, so a set that was due stays due for the next sector.
    if (freeSpots.empty()) return;

    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sector.bonusSectorSkipped[i] < sets[i].throughSectors) continue;
        // The next sector adds 1 and starts from 0. With throughSectors at 2 the counter then runs
        // 0, 1, 2, so the set is used in every third sector; with 0 it is used in each one.
        sector.bonusSectorSkipped[i] = -1;
        for (int placed = 0; placed < sets[i].perSector && !freeSpots.empty(); ++placed) {
            const auto spot = RandomPlaceIn(freeSpots);
            PlacePickup(sector, **RandomPlaceIn(sets[i].bonuses), **spot);
            freeSpots.erase(spot);
        }
    }
}

}  // namespace ks

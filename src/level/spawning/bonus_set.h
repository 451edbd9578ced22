#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace ks {

class Pickable;
struct SectorDesc;

using Pickables = std::vector<engine::Ref<Pickable>>;

/// Pickups that a level scatters: one sector gets `perSector` of them, the next `throughSectors` get none, and so on.
struct BonusSet {
    Pickables bonuses;
    int perSector = 0;
    int throughSectors = 0;
};

/// The sets that can place anything, without their missing templates.
std::vector<BonusSet> UsableBonusSets(std::vector<BonusSet> sets);

/// Carries each set's count of skipped sectors on from the sector that this one is joined to, which may be null or
/// counted for other sets; either way the count starts afresh.
void InitSectorAutoPickableObjects(SectorDesc& sector, const SectorDesc* prevSector, const std::vector<BonusSet>& sets);

/// Spreads the pickups of the sets that are due over the sector's spots; later sets get the spots that are left.
void CreateAutoPickableObjects(SectorDesc& sector, const std::vector<BonusSet>& sets);

}  // namespace ks

/*
 * Picks out the sector templates that a level can use by looking up each descriptor's name among
 * the children of the sector scene. A template is accepted if it has the component of its kind
 * and, after Init, a complete point on each side which that kind needs. The constructor runs this
 * check for one kind after another and keeps the accepted templates with their weights. An empty
 * descriptor is passed over without a message, while other failures are logged.
 */
#include "level/sectors/sectors.h"

#include "core/ksi_app.h"
#include "engine/base/enum_names.h"
#include "engine/scene/game_object.h"
#include "level/sectors/sector_container.h"

namespace ks {

namespace {

std::string PointName(Side side) {
    std::string name = engine::EnumName(side);
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

/// `CreatePointFromInspector` makes only complete points, but either part may have been destroyed since.
bool CheckSectorPoint(const Sector& sector, Side side) {
    const std::string where = ". sector=" + sector.name() + " type=" + engine::EnumName(sector.SectorType());
    const Sector::Point* point = sector.PointAt(side);
    if (!point) {
        ksi::App::Error(PointName(side) + " sector point is empty" + where);
        return false;
    }
    if (!point->connectionPoint) {
        ksi::App::Error("sector point " + PointName(side) + " has empty connection point" + where);
        return false;
    }
    if (!point->trackPoint) {
        ksi::App::Error("sector point " + PointName(side) + " has empty track point" + where);
        return false;
    }
    return true;
}

template <class Kind>
Sector* CheckSector(const DSector* descriptor, const engine::GameObject& root, std::initializer_list<Side> sides) {
    if (!descriptor) return nullptr;
    const engine::Transform* child = root.transform().Find(descriptor->name());
    if (!child) {
        ksi::App::Error("sector " + descriptor->name() + " not found");
        return nullptr;
    }
    // The component must match the list that named the template: a street entered among the left
    // turns is found by name but rejected here.
    Sector* sector = child->GetComponent<Kind>();
    if (!sector) {
        ksi::App::Error("invalid sector " + descriptor->name());
        return nullptr;
    }
    sector->Init();
    for (const Side side : sides) {
        // Stops at the first incomplete point, so a template with several of them is logged for
        // one only.
        if (!CheckSectorPoint(*sector, side)) return nullptr;
    }
    return sector;
}

// Kind is given by the caller and Entry is deduced. The result points at the templates in the
// scene, not at copies, and a descriptor that is listed twice gives two entries with their own
// weights.
template <class Kind, class Entry>
Sectors::List GetValidSectors(const std::vector<Entry>& entries, const engine::GameObject& root,
                              std::initializer_list<Side> sides) {
    Sectors::List valid;
    for (const Entry& entry : entries) {
        if (Sector* sector = CheckSector<Kind>(entry.SectorPrefab(), root, sides)) {
            valid.push_back({sector, entry.Weight()});
        }
    }
    return valid;
}

}  // namespace

Sectors::Sectors(const SectorContainer& sectorContainer, const engine::GameObject& sectorPrefabs) {
    using enum Side;
    // Wrapped in a list of one, so that the finish goes through the same checks as the other
    // kinds.
    const std::vector<SectorContainer::Sector<DSector_Finish>> finish{{1, sectorContainer._FinishSector}};
    // The order matters only to the order of the complaints in the log.
    kind(Sector::Type::Crossroads) =
        GetValidSectors<Sector_Crossroads>(sectorContainer._CrossroadsSectors, sectorPrefabs, {Down, Up, Left, Right});
    kind(Sector::Type::TJunction) =
        GetValidSectors<Sector_TJunction>(sectorContainer._T_JunctionSectors, sectorPrefabs, {Down, Left, Right});
    kind(Sector::Type::LeftTurn) =
        GetValidSectors<Sector_LeftTurn>(sectorContainer._LeftTurnSectors, sectorPrefabs, {Down, Left});
    kind(Sector::Type::RightTurn) =
        GetValidSectors<Sector_RightTurn>(sectorContainer._RightTurnSectors, sectorPrefabs, {Down, Right});
    kind(Sector::Type::Street) =
        GetValidSectors<Sector_Street>(sectorContainer._StreetSectors, sectorPrefabs, {Down, Up});
    kind(Sector::Type::Finish) = GetValidSectors<Sector_Finish>(finish, sectorPrefabs, {Down});
}

}  // namespace ks

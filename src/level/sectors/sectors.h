#pragma once

#include <array>
#include <vector>

#include "level/sectors/sector.h"

namespace ks {

class SectorContainer;

/// The templates that a level may use: those of its container that are in the sector scene and have every point of
/// their kind. The others are logged and left out.
class Sectors {
public:
    struct SectorData {
        engine::Ref<Sector> sector;
        float weight = 0;
    };

    using List = std::vector<SectorData>;

    /// The order in which the kinds are copied and their spawn needs gathered. The draws of a seeded run depend on it.
    static constexpr std::array KINDS{Sector::Type::Street,    Sector::Type::LeftTurn,   Sector::Type::RightTurn,
                                      Sector::Type::TJunction, Sector::Type::Crossroads, Sector::Type::Finish};

    Sectors(const SectorContainer& sectorContainer, const engine::GameObject& sectorPrefabs);

    /// In the container's order. There is at most one finish.
    const List& OfKind(Sector::Type kind) const { return m_kinds.at(static_cast<std::size_t>(kind)); }

private:
    List& kind(Sector::Type type) { return m_kinds.at(static_cast<std::size_t>(type)); }

    std::array<List, KINDS.size()> m_kinds;
};

}  // namespace ks

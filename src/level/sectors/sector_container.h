#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ks {

/// Stands for a template of the sector scene, which a level cannot refer to directly: the one that has this object's
/// name. The kinds only make sure that each slot of a container gets the right sort.
class DSector : public engine::Component {};
class DSector_Street : public DSector {};
class DSector_LeftTurn : public DSector {};
class DSector_RightTurn : public DSector {};
class DSector_Crossroads : public DSector {};
class DSector_TJunction : public DSector {};
class DSector_Finish : public DSector {};

/// The templates that a level's street is drawn from.
class SectorContainer : public engine::Component {
public:
    template <class Descriptor>
    struct Sector {
        float _Weight = 0;  ///< Its chance, relative to the templates of all kinds.
        engine::Ref<Descriptor> _Sector;
        AUTHORED_FIELDS(_Weight, _Sector)

        float Weight() const { return _Weight; }
        const DSector* SectorPrefab() const { return _Sector.get(); }
    };

    using Street = Sector<DSector_Street>;
    using LeftTurn = Sector<DSector_LeftTurn>;
    using RightTurn = Sector<DSector_RightTurn>;
    using Crossroads = Sector<DSector_Crossroads>;
    using TJunction = Sector<DSector_TJunction>;

    std::vector<Street> _StreetSectors;
    std::vector<LeftTurn> _LeftTurnSectors;
    std::vector<RightTurn> _RightTurnSectors;
    std::vector<Crossroads> _CrossroadsSectors;
    std::vector<TJunction> _T_JunctionSectors;
    engine::Ref<DSector_Finish> _FinishSector;
    AUTHORED_FIELDS(_StreetSectors, _LeftTurnSectors, _RightTurnSectors, _CrossroadsSectors, _T_JunctionSectors,
                    _FinishSector)
};

}  // namespace ks

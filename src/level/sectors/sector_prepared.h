#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/sectors/quarter_turns.h"

namespace ks {

class AutoPickable;
class Respawn;

/// What the manager puts into the copies of one template. It lies beside the template in the sector scene and never
/// moves, so all its poses are world poses at the template's authored place.
class SectorPrepared : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Respawns = std::vector<engine::Ref<Respawn>>;

    struct SortedRespawns {
        Respawns respawns;
        AUTHORED_FIELDS(respawns)
    };

    /// For each of the template's own sides, the same spawn points in the order that a runner from there meets them.
    std::vector<SortedRespawns> m_respawns;
    Objects m_physics;  ///< Loose props, authored kinematic and with their colliders off.
    Objects m_decals;
    Objects m_particles;
    std::vector<engine::Ref<AutoPickable>> m_autoPickables;
    AUTHORED_FIELDS(m_respawns, m_physics, m_decals, m_particles, m_autoPickables)

    /// Null when that side has no list.
    const Respawns* GetSortedRespawns(Side side) const {
        const auto index = static_cast<std::size_t>(side);
        return side != Side::None && index < m_respawns.size() ? &m_respawns[index].respawns : nullptr;
    }
    const Objects& PhysicObjects() const { return m_physics; }
    const Objects& DecalObjects() const { return m_decals; }
    const Objects& particles() const { return m_particles; }
    const std::vector<engine::Ref<AutoPickable>>& autoPickables() const { return m_autoPickables; }

    /// What is not in use once the level is built gets cleared from the scene.
    bool inUse() const { return m_inUse; }
    void setInUse(bool inUse) { m_inUse = inUse; }

private:
    bool m_inUse = false;
};

}  // namespace ks

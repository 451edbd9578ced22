#pragma once

#include <vector>

#include "level/sectors/sectors.h"

namespace ks {

/// A copy of a template. While it is not in use it waits, switched off, where the template was authored.
struct CachedSector {
    engine::Ref<Sector> sector;
    float weight = -1;
    int id = -1;  ///< The same for all copies of one template.
    bool inUse = false;
    engine::Vec3 initialPos;

    /// Switches it on, turned by `rotation` and moved so that its point `entry` lies on `joint`.
    void Place(const Sector::Point& entry, engine::Vec3 joint, engine::Quat rotation);
    void Release();
};

/// All the copies that a run's street is laid with. They are made once, under "@sectors", and from then on only moved.
class SectorsCache {
public:
    SectorsCache();

    /// Replaces the copies, so none may be in use.
    void CacheSectors(const Sectors& sectors);

    /// Null when the level has no finish.
    CachedSector* finish();
    /// A free copy other than the finish, by weight, and one of the `recentIDs` only if there is no other. A negative
    /// weight counts as none. Null when all are in use.
    CachedSector* Draw(const std::vector<int>& recentIDs, bool withJunctions);

private:
    void CacheSectors(const Sectors::List& entries, Sector::Type type, int count);
    void ClearSectorsCache();

    engine::Ref<engine::Transform> m_cacheGameObject;
    std::vector<CachedSector> m_copies;  // by kind, then by template
};

/// A copy of a template at its authored place, with its points, decals and effects. The prepared data is then in use.
Sector& CopySector(const Sector& prefab);

/// The quarter turns from the runner's heading that bring one of the kind's arms to meet him, drawn at random.
/// None, and an error, for a kind that is never turned.
Transformation DrawEntryOffset(Sector::Type kind);

}  // namespace ks

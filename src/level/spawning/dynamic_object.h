#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ks {

class Enemy;
struct SectorDesc;

/// Something loose on the street, as the sector manager tracks it. It is in one list at a time: a sector's, the
/// manager's or a pool. The light probes stay where the templates were authored, so its renderers sample them at an
/// anchor that mirrors its place within its sector.
struct DynamicObject {
    enum class Type {
        None,
        User,              ///< Someone else's, and never destroyed by the manager.
        User_Autodestroy,  ///< Someone else's, but it goes with its sector or when it is passed.
        Spawned,
        SpawnedEnemy,
        Physic,  ///< A prop, made for one placed sector.
    };

    struct LightProbe {
        engine::Ref<engine::Transform> anchorTransform;  ///< Null when nothing of the object is lit by probes.
        engine::Vec3 anchorShift{0, 0.3f, 0};
    };

    /// Null once its owner has destroyed it.
    engine::Ref<engine::Transform> objectTransform;
    engine::Vec3 lastObjPos;
    engine::Ref<SectorDesc> currentSector;
    float destroyHeight = 0;  ///< Below this it counts as passed.
    Type type = Type::None;
    bool onFade = false;
    LightProbe lightProbe;

    /// Null for a missing or static object. Its anchor is made under `anchors`.
    static std::shared_ptr<DynamicObject> Create(engine::GameObject* object, Type type, engine::Transform* anchors);

    /// Null unless it is a zombie.
    Enemy* enemy() const;
    /// Unless it is of type `User`, the object becomes a child of the sector's copy.
    void SetSector(SectorDesc& sector);
    /// For an object fresh from its pool.
    void Reinit(SectorDesc& sector);
    void UpdateAnchor() const;
    void DestroyAnchor() const;
};

using DynamicObjects = std::vector<std::shared_ptr<DynamicObject>>;

}  // namespace ks

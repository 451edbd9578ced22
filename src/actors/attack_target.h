#pragma once

#include "engine/math/vector.h"

namespace ks {

/// Anything that can be attacked: the runner and the zombies. Implementers are components, so keep one in a `Ref`.
class IAttackTarget {
public:
    /// It still exists.
    virtual bool valid() const = 0;
    /// The point that attackers measure to and aim at.
    virtual engine::Vec3 position() const = 0;
    virtual engine::Vec3 headPosition() const = 0;
    virtual engine::Vec3 chestPosition() const = 0;

    // These three answer whether the target is dead afterwards; a zombie's `Hurt`, only whether this blow killed it.
    virtual bool Hurt(float amount, engine::Vec3 fromDirection, bool fragmentOnDeath) = 0;
    virtual bool Hurt(float amount, engine::Vec3 fromDirection, bool fragmentOnDeath, bool showBlood) = 0;
    virtual bool Explode(float amount, engine::Vec3 fromDirection) = 0;
    virtual void HeadShot() = 0;

protected:
    virtual ~IAttackTarget() = default;
};

}  // namespace ks

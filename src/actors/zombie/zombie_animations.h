#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AnimationClip;
}

namespace ks {

/// The weighted sets of clips from which each zombie of a template draws its own way to move.
/// Attack clips carry the events Hit and AttackFinished, both kinds of death clip the event ShowBlood.
class ZombieAnimations : public engine::Component {
public:
    struct Animation {
        engine::Ref<engine::AnimationClip> _Animation;
        float _Speed = 1;
        float _Weight = 1;  ///< The chance, relative to the others of its set.
        AUTHORED_FIELDS(_Animation, _Speed, _Weight)
    };
    using Set = std::vector<Animation>;

    Set _Idle;
    Set _Walk;
    Set _Attack;
    Set _Hurt;
    Set _Death;
    Set _HeadShotDeath;
    AUTHORED_FIELDS(_Idle, _Walk, _Attack, _Hurt, _Death, _HeadShotDeath)

    /// Null for an empty set; the first of a set that has no weight at all.
    static const Animation* GetRandomAnimation(const Set& set);
};

}  // namespace ks

using ZombieAnimations = ks::ZombieAnimations;

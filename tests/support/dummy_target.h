/*
 * A component that stands in the scene as an attack target, sums the damage of ordinary hits and
 * is never killed by them.
 */
#pragma once

#include "actors/attack_target.h"
#include "engine/scene/game_object.h"

namespace test {

/// Something for zombies to walk at, which only adds up their blows.
class DummyTarget : public engine::Component, public ks::IAttackTarget {
public:
    static constexpr float CHEST_HEIGHT = 1.15F;

    static DummyTarget& StandAt(engine::Vec3 feet) {
        auto& dummy = engine::GameObject::Create("Dummy").AddComponent<DummyTarget>();
        dummy.transform().setPosition(feet);
        return dummy;
    }

    float damage = 0;

    bool valid() const override { return alive(); }
    // The feet are the object's origin, and head and chest share this one point: feet at height 0
    // are aimed at 1.15 above.
    engine::Vec3 position() const override { return transform().position() + engine::UP * CHEST_HEIGHT; }
    engine::Vec3 headPosition() const override { return position(); }
    engine::Vec3 chestPosition() const override { return position(); }
    // Both forms of Hurt end in the longer one, so a blow is counted once.
    bool Hurt(float amount, engine::Vec3 direction, bool fragment) override {
        return Hurt(amount, direction, fragment, true);
    }
    bool Hurt(float amount, engine::Vec3 /*direction*/, bool /*fragment*/, bool /*showBlood*/) override {
        damage += amount;
        return false;
    }
    // Explosions leave the sum untouched.
    bool Explode(float /*amount*/, engine::Vec3 /*direction*/) override { return false; }
    void HeadShot() override {}
};

}  // namespace test

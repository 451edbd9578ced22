/*
 * Builds small physics worlds for tests out of named boxes, capsules and runners, placed by their
 * corners, centre or feet. The helpers that make objects go through Place, which creates the
 * object, moves it and sets its layer before a collider, body or controller is added. They return
 * references to components, so a test can adjust them further. Watch adds a recorder to an
 * existing object, and the test reads its lists of events and touches after stepping the game.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "support/game_harness.h"

namespace engine {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, expected) <= tolerance;
}

/// Notes the physics callbacks that its object gets.
class Witness : public Component {
public:
    struct Touch {
        std::string name;
        Vec3 point;
        Vec3 normal;
    };

    std::vector<std::string> events;
    std::vector<Touch> touches;
    // Does nothing unless a test replaces it; it runs after the event is noted, so the note stands
    // even if the hook takes the object apart.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.collider.name());
        touches.push_back({collision.collider.name(), collision.point, collision.normal});
    }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.name());
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.name()); }
    void OnControllerHit(const ControllerHit& hit) override {
        // A controller's contact is kept as a touch but adds no event, so a test that compares
        // events won't see it.
        touches.push_back({hit.collider.name(), hit.point, hit.normal});
    }
};

/// An empty scene on the real layer matrix, and short ways to fill it.
class PhysicsScene : public testing::Test {
protected:
    static GameObject& Place(std::string name, Vec3 position, std::string_view layer = "Default") {
        GameObject& object = GameObject::Create(std::move(name));
        object.transform().setPosition(position);
        object.setLayer(LayerNumber(layer));
        return object;
    }

    static BoxCollider& Box(std::string name, Vec3 min, Vec3 max, std::string_view layer = "Default") {
        // The object sits at the middle of the box. For the floor, corners {-50, -1, -50} and {50,
        // 0, 50} give position {0, -0.5, 0} and size {100, 1, 100}.
        auto& box = Place(std::move(name), (min + max) / 2.0F, layer).AddComponent<BoxCollider>();
        box.setSize(max - min);
        return box;
    }

    static BoxCollider& Floor() { return Box("floor", {-50, -1, -50}, {50, 0, 50}); }

    static RigidBody& Crate(std::string name, Vec3 center, float size = 0.5F, std::string_view layer = "kickable") {
        return Box(std::move(name), center - size / 2, center + size / 2, layer).gameObject().AddComponent<RigidBody>();
    }

    /// An upright capsule with its feet at `position`.
    static RigidBody& Figure(std::string name, Vec3 position, std::string_view layer = "enemy") {
        GameObject& object = Place(std::move(name), position, layer);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.setRadius(0.35F);
        capsule.setHeight(1.8F);
        // Half of the 1.8 height, which puts the capsule's lowest point at the object's own
        // position.
        capsule.setCenter({0, 0.9F, 0});
        auto& body = object.AddComponent<RigidBody>();
        // With its rotation frozen about the three axes, contacts can't tip the figure over.
        body.setFreezeRotation({true, true, true});
        return body;
    }

    static CharacterController& Runner(Vec3 position) {
        auto& controller = Place("runner", position, "player").AddComponent<CharacterController>();
        controller._Radius = 0.35F;
        controller._Height = 1.8F;
        controller.setCenter({0, 0.9F, 0});
        controller.setStepOffset(0.4F);
        return controller;
    }

    static Witness& Watch(const Component& component) { return component.gameObject().AddComponent<Witness>(); }

    test::GameHarness game;
};

}  // namespace engine

// The whole engine at once: a baked figure runs down a baked street.

#include <cstdlib>

#include "engine/animation/animation.h"
#include "engine/authoring/component_registry.h"
#include "engine/base/files.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/stage_test.h"
#include "engine/scene/scene.h"
#include "kit/model/gltf.h"
#include "kit/model/light.h"

namespace engine {
namespace {

// SCENE repeats both numbers in its colliders, where -0.3 + 0.5 gives the kerb's 0.2 and 30.5 -
// 0.5 the wall's 30. Change them together.
constexpr float KERB_HEIGHT = 0.2F;
constexpr float WALL_Z = 30;

// The material is unlit, so the light on the street comes from BakeLight. The floor covers z -8 to
// 12, and the raised part takes over from there to the wall.
baker::Model Street() {
    baker::Mesh street({.name = "Materials/Scenery", .lit = false});
    street.detail(0.8F).paint(0x666a75).floor({0, 0, 2}, {10, 20});
    street.paint(0xa09a8e).block({-5, 0, 12}, {5, KERB_HEIGHT, WALL_Z}, baker::BOTTOM);
    street.paint(0xb0603c).block({-5, 0, WALL_Z}, {5, 3, WALL_Z + 1}, baker::BOTTOM);
    street.mirrored([&street](int side) {
        // Six rounds, z -4 to 36. Houses 7.6 long at a step of 8 leave gaps of 0.4 between them.
        for (float z = -4; z < 40; z += 8) {
            street.detail(1.2F).paint(side > 0 ? 0x8c7468 : 0x68788c).box({6, 4, z}, {2, 8, 7.6F}, baker::RIGHT);
            street.detail(0).paint(baker::Glowing(0xffd98a)).box({5, 4.5F, z}, {0.1F, 1.4F, 2});
            street.paint(0x30343c).cylinder({4, 0, z + 3}, {4, 3.4F, z + 3}, 0.07F);
            street.paint(baker::Glowing(0xfff0c0)).sphere({4, 3.5F, z + 3}, Vec3(0.2F));
            street.lamp({3.6F, 3.2F, z + 3}, {1.5F, 1.2F, 0.7F}, 7);
        }
    });
    // Has to follow all the shapes and lamps, since it works on the mesh as it stands.
    baker::BakeLight(street, {.sky = 0x5a6a9a});
    return {"street", street};
}

// The lower edge has the same color as _FogColor in SCENE, 0x303c68, so the fogged end of the
// street runs into the horizon without a visible break.
baker::Model Sky() {
    baker::Mesh sky({.name = "Materials/Sky"});
    sky.gradient({{{-200, 60, 100}, 0x080c24},
                  {{200, 60, 100}, 0x080c24},
                  {{200, 0, 100}, 0x303c68},
                  {{-200, 0, 100}, 0x303c68}});
    return {"sky", sky};
}

// Same size as the crate's BoxCollider. Centred on its origin and placed at y 0.8, it stands with
// its base at 0.2, on top of the kerb.
baker::Model Crate() {
    return {"crate", baker::Mesh({.name = "Materials/Lit"}).paint(0xe0a030).bevelBox({}, {0.4F, 1.2F, 0.4F}, 0.04F)};
}

/// "run" swings all limbs; "aim" holds the arms out.
baker::Model Figure() {
    baker::Model figure;
    baker::Mesh body({.name = "Materials/Lit"});
    // Bones are placed in the figure's space, not relative to their parent: hips and legs share y
    // 0.9. A leg box reaches from 0 to 0.9, so it turns about its top end.
    const int hips = figure.addBone("Hips", {0, 0.9F, 0});
    body.bind({hips}).paint(0xc83c30).bevelBox({0, 1.2F, 0}, {0.5F, 0.65F, 0.28F}, 0.05F);
    body.paint(0xe8b890).sphere({0, 1.72F, 0}, Vec3(0.2F));
    for (const float side : {-1, 1}) {
        const std::string name = side < 0 ? "Left" : "Right";
        body.bind({figure.addBone(name + "Leg", {0.13F * side, 0.9F, 0}, hips)});
        body.paint(0x3c5ca8).box({0.13F * side, 0.45F, 0}, {0.2F, 0.9F, 0.2F});
        body.bind({figure.addBone(name + "Arm", {0.33F * side, 1.45F, 0}, hips)});
        body.paint(0xe8b890).box({0.33F * side, 1.15F, 0}, {0.14F, 0.7F, 0.14F});
    }
    figure.addSkin("Body", body);

    // Captures a copy of the figure, because the clips go on using it after this function has
    // returned. The copy is taken here, so bones have to be added above this line.
    const auto limbs = [figure](float legs, float leftArm, float rightArm) {
        baker::Pose pose = figure.restPose();
        pose[figure.find("LeftLeg")].rotation = baker::Euler({legs, 0, 0});
        pose[figure.find("RightLeg")].rotation = baker::Euler({-legs, 0, 0});
        pose[figure.find("LeftArm")].rotation = baker::Euler({leftArm, 0, 0});
        pose[figure.find("RightArm")].rotation = baker::Euler({rightArm, 0, 0});
        return pose;
    };
    // Frame 5 gives 50 degrees and frame 15 gives -50, while frames 0 and 20 both give 0, so the
    // loop closes. Each arm swings against the leg on its own side.
    const auto run = [limbs](float frame) {
        const float swing = 50 * std::sin(frame / 20 * 2 * PI);
        return limbs(swing, -swing, swing);
    };
    figure.clips = {{"run", 20, run, true}, {"aim", 20, [limbs](float) { return limbs(0, -90, -90); }, true}};
    return figure;
}

// The four floor boxes meet at z 4, 12 and 16: the first and last are flush seams, the middle one
// is the 0.2 step of the kerb. They and the wall box are what the runner touches; the street model
// is just the picture. The Gate at z 8 is a trigger. The Crate stands at x 0.45, off the centre
// line, in the way of the Kicker sphere that the Runner carries ahead of itself.
constexpr const char* SCENE = R"({"objects": {
  "Street": {"model": "models/test_street", "components": {
    "Environment": {"_FogColor": "#303c68", "_FogStart": 8, "_FogEnd": 60, "_AmbientSky": "#707ca8"},
    "LightProbes": {"_Probes": [{"_Position": [0, 1, 23], "_Radius": 6, "_Color": "#806030"}]},
    "BoxCollider": [
      {"_Center": [0, -0.5, -2], "_Size": [10, 1, 12]}, {"_Center": [0, -0.5, 8], "_Size": [10, 1, 8]},
      {"_Center": [0, -0.3, 14], "_Size": [10, 1, 4]}, {"_Center": [0, -0.3, 23], "_Size": [10, 1, 14]},
      {"_Center": [0, 1.5, 30.5], "_Size": [10, 3, 1]}]}},
  "Sky": {"model": "models/test_sky"},
  "Gate": {"layer": "player_trigger", "position": [0, 1, 8], "components": {"BoxCollider": {"_IsTrigger": true}}},
  "Crate": {"model": "models/test_crate", "layer": "kickable", "position": [0.45, 0.8, 20],
            "components": {"BoxCollider": {"_Size": [0.4, 1.2, 0.4]}, "RigidBody": {}}},
  "Fire": {"position": [-2.5, 0.2, 25], "components": {
    "Light": {"_Color": "#ff7020", "_Intensity": 3, "_Range": 5},
    "ParticleSystem": {"_Materials": "Materials/Additive", "_Loop": true, "_Rate": 40, "_Box": [0.6, 0, 0.6],
                       "_Spread": 12, "_Speed": [1, 2], "_Size": [0.2, 0.4], "_Spin": [-90, 90],
                       "_SizeOverLife": [[0, 1], [1, 0.1]], "_Color": ["#ffc040", "#ff4010", "#40000000"]}}},
  "Runner": {"model": "models/test_figure", "layer": "player", "position": [0, 0.05, 0],
    "components": {"CharacterController": {"_Center": [0, 0.9, 0], "_Radius": 0.35, "_Height": 1.8}, "StreetRunner": {}},
    "children": {
      "Kicker": {"layer": "kicker", "position": [0, 1, 0.2],
                 "components": {"SphereCollider": {}, "RigidBody": {"_IsKinematic": true}}},
      "Shadow": {"components": {"SpriteRenderer": {"_Materials": "Materials/Decal", "_Color": "#00000060", "_Size": 0.7}}},
      "Eye": {"position": [1.2, 2.3, -4], "rotation": [10, -8, 0], "components": {"Camera": {}}}}}
}})";

/// Runs straight ahead and notes what it meets.
struct StreetRunner : Component {
    std::vector<std::string> triggers;
    // Depth of each hit on a steep surface above the kerb, which leaves the wall.
    std::vector<float> stoppedAt;

    // Run keeps its weight of 1 and aim joins with 0.6, the numbers behind the arm angle in
    // CheckTheEnd.
    void OnStart() override {
        GetComponent<Animation>()->Play("run");
        GetComponent<Animation>()->Blend("aim", 0.6F, 0.5F);
    }
    // The 0.1 downwards is per frame, not per second; it presses the runner onto the floor so that
    // it follows the ground.
    void OnUpdate() override { GetComponent<CharacterController>()->Move({0, -0.1F, 6 * Time::deltaTime()}); }
    void OnTriggerEnter(Collider& other) override { triggers.push_back(other.name()); }
    void OnControllerHit(const ControllerHit& hit) override {
        // A floor normal is 90 degrees from -FORWARD and drops out; the height limit drops the
        // edge of the kerb.
        if (Angle(hit.normal, -FORWARD) < 80 && hit.point.y > KERB_HEIGHT + 0.01F) stoppedAt.push_back(hit.point.z);
        const bool atKerb = std::abs(hit.point.z - 12) < 0.01F;
        // Away from kerb and wall, each contact must be flat ground. A seam that pushed back with
        // a tilted normal at z 4 or 16 would fail here.
        EXPECT_TRUE(atKerb || hit.point.z > WALL_Z - 0.01F || Angle(hit.normal, UP) < 1) << "at " << hit.point.z;
    }
};

class StreetTest : public test::StageTest {
protected:
    StreetTest() : StageTest({.width = 1280, .height = 720}) {
        // Must come before the scene is loaded, since SCENE names this component.
        RegisterComponent<StreetRunner>();
        folder.Write("models/test_street.glb", baker::EncodeGlb(Street()));
        folder.Write("models/test_sky.glb", baker::EncodeGlb(Sky()));
        folder.Write("models/test_crate.glb", baker::EncodeGlb(Crate()));
        folder.Write("models/test_figure.glb", baker::EncodeGlb(Figure()));
        folder.Write("Stages/test_street.json", SCENE);
    }

    /// In a process of its own, since a second launch is what has to give the same result.
    void RunDownTheStreet(const std::string& name) {
        test::RunInChildProcess([&] {
            Scene::Load("test_street");
            // At 6 units a second this is about z 20.7, just past the crate at 20. The wall is
            // reached after roughly 4.9 s, well within the 4 s that follow.
            game.Wait(3.45);
            game.Screenshot(PathOf(name + "_midway.png"));
            game.Wait(4);
            game.Screenshot(PathOf(name + "_end.png"));
            CheckTheEnd();
        });
    }

    static void CheckTheEnd() {
        const StreetRunner& runner = *Scene::FindComponent<StreetRunner>();
        // The capsule stops with its centre one radius, 0.35, short of the wall.
        EXPECT_NEAR(runner.transform().position().z, WALL_Z - 0.35, 0.03);
        EXPECT_NEAR(runner.transform().position().y, KERB_HEIGHT, 0.03);
        EXPECT_THAT(runner.triggers, testing::ElementsAre("Gate"));
        EXPECT_THAT(runner.stoppedAt, testing::Contains(testing::FloatNear(WALL_Z, 0.01F)));
        EXPECT_GT(Angle(Scene::FindComponent<RigidBody>()->transform().up(), UP), 80) << "the crate still stands";

        // The run clip turns the arms by opposite angles, so adding their directions cancels the
        // swing at any frame. What remains is aim's share: 90 * 0.6 / 1.6 = 33.75 degrees.
        const float arms = Angle(
            runner.transform().FindDescendant("LeftArm")->up() + runner.transform().FindDescendant("RightArm")->up(),
            UP);
        EXPECT_NEAR(arms, 90 * 0.6 / 1.6, 3) << "the two clips are not blended";
    }

    /// KESTROW_PICTURES names a folder in which to keep the pictures.
    std::string PathOf(const std::string& picture) const {
        const char* kept = std::getenv("KESTROW_PICTURES");
        return (kept ? kept : folder.path()) + "/" + picture;
    }
};

TEST_F(StreetTest, AFigureRunsOverSeamsAndAKerbKnocksACrateOverAndIsStoppedByAWallTheSameWayTwice) {
    RunDownTheStreet("first");
    RunDownTheStreet("second");
    for (const std::string moment : {"_midway.png", "_end.png"}) {
        // Compares whole files, so a single differing byte fails. EXPECT_TRUE around the
        // comparison keeps a failure from printing the picture data.
        EXPECT_TRUE(ReadFile(PathOf("first" + moment)).value() == ReadFile(PathOf("second" + moment))) << moment;
    }
}

}  // namespace
}  // namespace engine

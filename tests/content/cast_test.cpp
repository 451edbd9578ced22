/*
 * Loads baked models by path and poses one of them frame by frame to see where its hands point.
 * The pose is built by hand: each animation state gets its weight, layer and time, and only then
 * is the whole set sampled.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/render/model.h"
#include "engine/render/stage_test.h"

namespace {

using namespace engine;
using BakedModels = test::StageTest;

TEST_F(BakedModels, AllLoadWithoutAnError) {
    const std::vector<std::string> paths = Resources::List("models", ".glb");
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<Model>(path)) << path;
}

TEST_F(BakedModels, TheRunnersGunsStayOnTargetWithTheAimLaidOverTheRun) {
    GameObject& runner = Spawn(R"({"model": "models/runner"})");
    Animation& animation = *runner.GetComponent<Animation>();
    const auto hold = [&](const char* name, int layer, float frame) {
        AnimationState& state = *animation.FindState(name);
        state.enabled = true;
        state.weight = 1;
        state.layer = layer;
        state.additive = layer > 0;
        state.time = frame / 30;
    };
    for (int frame = 0; frame < 20; ++frame) {
        hold("run", 0, float(frame));
        hold("aim", 6, 4);   // 60 degrees right
        hold("aimV", 7, 7);  // 15 degrees down
        animation.Sample();
        for (const char* hand : {"LeftWeaponPoint", "RightWeaponPoint"}) {
            // The vector is 60 degrees right and 15 down: x = sin 60 * cos 15 = 0.837, y = -sin 15
            // = -0.259, z = cos 60 * cos 15 = 0.483.
            EXPECT_LT(Angle(runner.transform().FindDescendant(hand)->forward(), Vec3(0.837F, -0.259F, 0.483F)), 6)
                << frame;
        }
    }
}

}  // namespace

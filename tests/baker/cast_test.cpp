/*
 * Checks the runner and zombie animations by posing the models at chosen frames and measuring
 * where their nodes end up. The tests look up a clip by name, turn a frame into a pose with its
 * poseAt, and read a node's matrix under that pose: its fourth column is the node's place and its
 * third the direction of its z axis.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "recipes/cast/runner/runner.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker::cast {
namespace {

const Clip& ClipNamed(const Model& model, const std::string& name) {
    return *std::ranges::find(model.clips, name, &Clip::name);
}

vec3 PlaceOf(const Model& model, const std::string& node, const Pose& pose) {
    return model.matrixOf(model.find(node), pose)[3];
}

TEST(Cast, TheGunsPointWhereTheAimClipsSay) {
    const Model runner = Runner(Suits().front());
    const struct {
        const char* clip;
        float frame;
        vec3 turn;
    } cases[] = {{"run", 3, vec3(0)},  {"jump", 9, vec3(0)},     {"aim", 0, vec3(0)},    {"aim", 1, {0, 90, 0}},
                 {"aim", 10, vec3(0)}, {"aim", 19, {0, -90, 0}}, {"aimV", 1, {45, 0, 0}}};
    // Turns are in degrees and rotate +z: {0, 90, 0} gives +x, and {45, 0, 0} points halfway down
    // towards the ground. A dot product of 0.999 between unit vectors allows an error of about 2.6
    // degrees.
    for (const auto& [clip, frame, turn] : cases) {
        for (const char* hand : {"LeftWeaponPoint", "RightWeaponPoint"}) {
            const vec3 barrel = runner.matrixOf(runner.find(hand), ClipNamed(runner, clip).poseAt(frame))[2];
            EXPECT_GT(glm::dot(barrel, Euler(turn) * vec3(0, 0, 1)), 0.999f) << clip << " at " << frame;
        }
    }
}

TEST(Cast, PlantedFeetKeepPaceWithTheGround) {
    const Model runner = Runner(Suits().front()), ordinary = ZombieMoves(false), fat = ZombieMoves(true);
    const struct {
        const Model& model;
        const char *clip, *foot;
        float lastPlantedFrame, speed;
    } cases[] = {{runner, "run", "Bip01 L Foot", 4, 7 / 1.1f},
                 {ordinary, "walkReach", "R Foot", 14, 1.3f},
                 {ordinary, "walkLimp", "R Foot", 14, 1.3f},
                 {ordinary, "walkStalk", "R Foot", 12, 1.3f},
                 {fat, "walkWaddle", "R Foot", 18, 0.9f}};
    for (const auto& [model, clip, foot, last, speed] : cases) {
        const auto& poseAt = ClipNamed(model, clip).poseAt;
        // A planted foot must slide back along z as fast as the body moves forward. Its place at
        // frame 0 minus that at the last planted frame is the distance covered; dividing by last /
        // FRAME_RATE seconds gives the speed. For 1.3, results from 1.17 to 1.43 pass.
        const float travel = PlaceOf(model, foot, poseAt(0)).z - PlaceOf(model, foot, poseAt(last)).z;
        EXPECT_NEAR(travel * FRAME_RATE / last, speed, 0.1f * speed) << clip;
    }
}

// A zombie leaves its pool of blood only if its head ends within half a metre of the ground.
TEST(Cast, EveryDeathEndsLyingOnTheGround) {
    for (const Zombie& zombie : Zombies()) {
        const Model body = ZombieModel(zombie, true);
        for (const Clip& clip : ZombieMoves(zombie.isFat).clips) {
            if (clip.events.empty() || clip.events[0].name != "AnimationEvent_ShowBlood") continue;
            // The clip comes from ZombieMoves but poses the body from ZombieModel, so both models
            // must number their bones alike.
            const Pose last = clip.poseAt(float(clip.events[0].frame));
            EXPECT_LT(PlaceOf(body, "Head", last).y, 0.48f) << zombie.id << " " << clip.name;
            // The lowest point may lie between -0.3 and 0.1, so a body can neither float above the
            // ground nor sink far into it.
            EXPECT_NEAR(body.flatten(last).bounds().low.y, -0.1f, 0.2f) << zombie.id << " " << clip.name;
        }
    }
}

}  // namespace
}  // namespace baker::cast

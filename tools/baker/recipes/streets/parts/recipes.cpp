/*
 * Bakes the flocks of birds that cross a street, one animated model for each. Registering only
 * stores a callback under a name; the model is built from its Flock when that recipe is baked.
 * Each bird is a body with two wings as its children, and a single clip moves the whole flock by
 * working out every pose from the frame number alone. The dice are seeded per flock, so a bake
 * repeats with the same birds.
 */
#include "recipes/streets/parts/recipes.h"

#include "kit/model/dice.h"
#include "kit/model/gltf.h"

namespace baker::streets {
namespace {

// For a bird of scale 1. The beat goes with the root of the scale, so pigeons at 0.7 take about
// 7.5 frames and gulls at 1.2 about 9.9.
constexpr float FRAMES_PER_BEAT = 9;

/// A flock crossing the view once: where the birds start and how they go, both in the effect's own frame.
struct Flock {
    uint32_t seed;
    int birds;
    Color feathers;
    float scale;
    int frames;
    // `start` is the middle of the flock, and `reach` how far birds are scattered from it on each
    // axis.
    vec3 start, reach;
    // `velocity` is in units per second. `wobble` varies it once for each bird, which then flies
    // straight on, so the flock slowly loosens.
    vec3 velocity, wobble;
    // Not worked out from `velocity`, so the two must be changed together: 180 goes with -z, 90
    // with +x and -90 with -x.
    float heading;
};

/// Black, big and down the street towards -z above the camera; far behind it when the clip ends.
constexpr Flock CROWS{.seed = 3,
                      .birds = 6,
                      .feathers = 0x14141c,
                      .scale = 1,
                      .frames = 240,
                      .start = {0, 4.8f, 3.5f},
                      .reach = {2.5f, 0.6f, 3.5f},
                      .velocity = {0, 0.12f, -9.75f},
                      .wobble = {0.2f, 0, 0.75f},
                      .heading = 180};
/// Grey, smaller and quicker, the way pigeons leave a roof.
constexpr Flock PIGEONS{.seed = 11,
                        .birds = 9,
                        .feathers = 0x8c909e,
                        .scale = 0.7f,
                        .frames = 200,
                        .start = {0, 5.2f, 4},
                        .reach = {3.5f, 0.5f, 4},
                        .velocity = {0.6f, 0.5f, -11},
                        .wobble = {0.6f, 0.15f, 1},
                        .heading = 180};
/// Small and brown, out of the trees and across the path ahead, below the crowns.
constexpr Flock SPARROWS{.seed = 7,
                         .birds = 8,
                         .feathers = 0x3c2c22,
                         .scale = 0.55f,
                         .frames = 150,
                         .start = {-14, 4.8f, -32},
                         .reach = {3, 0.6f, 3},
                         .velocity = {10, 0.3f, 0},
                         .wobble = {1, 0.3f, 0.4f},
                         .heading = 90};
/// Big and pale, across the sunset from right to left, slowly.
constexpr Flock GULLS{.seed = 5,
                      .birds = 5,
                      .feathers = 0xe4e0d8,
                      .scale = 1.2f,
                      .frames = 270,
                      .start = {24, 7.5f, -18},
                      .reach = {4, 1, 4},
                      .velocity = {-8, 0.2f, 0},
                      .wobble = {0.8f, 0.2f, 0.3f},
                      .heading = -90};

// What the clip needs to know of one bird: its three nodes in the model, its path, and where in
// the wingbeat it starts, in degrees.
struct Flight {
    int body, leftWing, rightWing;
    vec3 start, velocity;
    float phase;
};

Mesh Plumage(Color feathers) { return Mesh({.name = "Materials/Unlit", .lit = false}).paint(feathers); }

Mesh Wing(Color feathers, float side, float scale) {
    // The wing's root lies on x = 0, so that turning its node swings it from the body. It is drawn
    // upright, then laid flat by the 90 degrees, and a `side` of -1 mirrors it for the left.
    const Outline outline{{0, 0.14f}, {0, -0.14f}, {0.4f, -0.2f}, {0.72f, -0.12f}, {0.36f, 0.14f}};
    return Plumage(feathers).add(Plumage(feathers).extrude(outline, -0.02f, 0.02f), vec3(0), {90, 0, 0},
                                 vec3(side, 1, 1) * scale);
}

Model Birds(const Flock& flock) {
    Dice dice(flock.seed);
    Model model;
    std::vector<Flight> flights;
    for (int i = 0; i < flock.birds; ++i) {
        const std::string name = fmt::format("Bird{}", i);
        const Mesh body = Plumage(flock.feathers).sphere(vec3(0), vec3(0.1f, 0.1f, 0.34f) * flock.scale, 4, 3);
        const int node = model.addMesh(name, body, vec3(0), {0, flock.heading, 0});
        const vec3 start =
            flock.start + vec3(dice.spread(flock.reach.x), dice.spread(flock.reach.y), dice.spread(flock.reach.z));
        const vec3 velocity = flock.velocity + vec3(dice.spread(flock.wobble.x), dice.spread(flock.wobble.y),
                                                    dice.spread(flock.wobble.z));
        flights.push_back({node,
                           model.addMesh(name + "Left", Wing(flock.feathers, -1, flock.scale), vec3(0), vec3(0), node),
                           model.addMesh(name + "Right", Wing(flock.feathers, 1, flock.scale), vec3(0), vec3(0), node),
                           start, velocity, dice.between(0, 360)});
    }
    // Smaller birds beat their wings faster.
    const float beat = FRAMES_PER_BEAT * std::sqrt(flock.scale);
    // The clip outlives this function, so it holds copies of all it uses. The rest pose may only
    // be taken here, once every bird has been added, because the poses are indexed by node.
    const auto poseAt = [rest = model.restPose(), flights, beat, dip = 0.06f * flock.scale](float frame) {
        Pose pose = rest;
        for (const Flight& bird : flights) {
            const float lift = OnCircle(bird.phase + 360 * frame / beat).y;
            // Only the position is replaced, so the body keeps the heading from its rest pose and
            // carries its wings along. It sinks while the wings are up and rises while they are
            // down.
            pose[bird.body].position = bird.start + bird.velocity * (frame / FRAME_RATE) - vec3(0, dip * lift, 0);
            // The opposite signs lift both wings together, up to 45 degrees either way.
            pose[bird.leftWing].rotation = Euler({0, 0, -45 * lift});
            pose[bird.rightWing].rotation = Euler({0, 0, 45 * lift});
        }
        return pose;
    };
    model.clips.push_back({"fly", flock.frames, poseAt});
    return model;
}

}  // namespace

void AddStreetLifeRecipes(Cookbook& book) {
    const std::pair<const char*, const Flock*> flocks[] = {
        {"crows", &CROWS}, {"pigeons", &PIGEONS}, {"sparrows", &SPARROWS}, {"gulls", &GULLS}};
    for (const auto& entry : flocks) {
        // The callback runs after this function has returned, so it copies these two pointers
        // instead of referring to `entry`. What they point at, the constants above and string
        // literals, lasts as long as the program.
        const char* name = entry.first;
        const Flock* flock = entry.second;
        book.add(fmt::format("streets/{}", name),
                 [name, flock](Oven& oven) { SaveModel(oven, fmt::format("models/streets/{}", name), Birds(*flock)); });
    }
}

}  // namespace baker::streets

#include "recipes/streets/parts/recipes.h"

#include "kit/model/dice.h"
#include "kit/model/gltf.h"

namespace baker::streets {
namespace {

constexpr int CROWS = 6;
constexpr int FLIGHT_FRAMES = 240;
constexpr float FRAMES_PER_BEAT = 9;
constexpr Color FEATHERS = 0x14141c;

struct Flight {
    int body, leftWing, rightWing;
    vec3 start, velocity;
    float phase;
};

Mesh Plumage() { return Mesh({.name = "Materials/Unlit", .lit = false}).paint(FEATHERS); }

Mesh Wing(float side) {
    const Outline outline{{0, 0.14f}, {0, -0.14f}, {0.4f, -0.2f}, {0.72f, -0.12f}, {0.36f, 0.14f}};
    return Plumage().add(Plumage().extrude(outline, -0.02f, 0.02f), vec3(0), {90, 0, 0}, {side, 1, 1});
}

/// They come down the street towards -z above the camera, and are far behind it when the clip ends.
Model Crows() {
    Dice dice(3);
    Model model;
    std::vector<Flight> flights;
    for (int i = 0; i < CROWS; ++i) {
        const std::string name = fmt::format("Crow{}", i);
        const int body =
            model.addMesh(name, Plumage().sphere(vec3(0), {0.1f, 0.1f, 0.34f}, 4, 3), vec3(0), {0, 180, 0});
        flights.push_back({body,
                           model.addMesh(name + "Left", Wing(-1), vec3(0), vec3(0), body),
                           model.addMesh(name + "Right", Wing(1), vec3(0), vec3(0), body),
                           {dice.spread(2.5f), dice.between(4.2f, 5.4f), dice.between(0, 7)},
                           {dice.spread(0.2f), 0.12f, -dice.between(9, 10.5f)},
                           dice.between(0, 360)});
    }
    const auto poseAt = [rest = model.restPose(), flights](float frame) {
        Pose pose = rest;
        for (const Flight& crow : flights) {
            const float lift = OnCircle(crow.phase + 360 * frame / FRAMES_PER_BEAT).y;
            pose[crow.body].position = crow.start + crow.velocity * (frame / FRAME_RATE) - vec3(0, 0.06f * lift, 0);
            pose[crow.leftWing].rotation = Euler({0, 0, -45 * lift});
            pose[crow.rightWing].rotation = Euler({0, 0, 45 * lift});
        }
        return pose;
    };
    model.clips.push_back({"fly", FLIGHT_FRAMES, poseAt});
    return model;
}

}  // namespace

void AddStreetLifeRecipes(Cookbook& book) {
    book.add("streets/crows", [](Oven& oven) { SaveModel(oven, "models/streets/crows", Crows()); });
}

}  // namespace baker::streets

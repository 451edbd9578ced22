#pragma once

#include "bakery/cookbook.h"
#include "kit/model/light.h"
#include "recipes/streets/layout/piece.h"

namespace baker::streets {

/// The fog, and the light on all that moves. Nothing but sky is drawn beyond the fog's end.
struct Atmosphere {
    Color fog;
    float fogStart = 14;
    float fogEnd = 58;
    Color ambientSky;
    Color ambientGround;
    Color sun;
    vec3 toSun = {0.4f, 0.8f, -0.45f};
};

/// Where a runner who faces a dead end can go instead.
struct Ways {
    bool left;
    bool right;
};

/// What a scenery draws. Each function has its own part of the ground, and the parts tile every kind of piece; R is
/// `Scenery::roadHalfWidth`. Scopes are turned, never mirrored, so lettering stays readable.
struct Dressing {
    /// |x| <= R, from z = 0 to `length`, at y = 0.
    std::function<void(Site&, float length)> road;
    /// All that is at x >= R, from z = 0 to `length`. Any two must fit end to end.
    std::function<void(Site&, float length)> side;
    /// The square |x|, |z| <= R in which roads meet.
    std::function<void(Site&)> crossing;
    /// The block between two arms: x and z from R to `ARM_LENGTH`, with roads along its low x and its low z.
    std::function<void(Site&)> innerCorner;
    /// The outside of a bend, x and z >= R, between the ends of two sides.
    std::function<void(Site&)> outerCorner;
    /// What stops a runner who fails to turn: across the road, from z = 0 on. A side runs behind it.
    std::function<void(Site&, Ways)> deadEnd;
    /// Closes the street at z = 0, with a doorway of `DOOR_SIZE` and behind it a room of `SAFE_ROOM_DEPTH`.
    std::function<void(Site&)> safeHouse;
};

struct Door {
    enum class Motion {
        Lift,  // one leaf that fills the doorway rises
        Part,  // the leaf fills the right half; it and its mirror image slide apart
    };

    Motion motion = Motion::Lift;
    std::function<void(Mesh&)> leaf;  // shut, about z = 0
};

/// A loose thing that gets kicked about. It stands on its origin.
struct Prop {
    std::string name;
    std::function<void(Mesh&)> draw;
    float mass = 1;
};

/// All that makes one of the places where runs happen.
struct Scenery {
    std::string name;   // as in "Scenes/City_Night"
    std::string scene;  // "scene_sectors_loc1"
    float roadHalfWidth = 4.5f;
    float floorHalfWidth = 7;  // how far the ground carries what falls on it; at least 4.5
    bool walled = true;        // whether anything stops it there
    Lighting lighting;
    Atmosphere atmosphere;
    std::function<Mesh()> sky;
    Dressing dressing;
    Door door;
    std::vector<Prop> props;
    std::vector<Piece> pieces;
};

/// Bakes the models, the scene, and the templates "Sectors/<name>/...": a descriptor for each piece, the containers
/// `all`, `noJunctions` and `straight`, and the `sky`. An unfair piece fails the bake.
void AddScenery(Cookbook& book, const Scenery& scenery, std::source_location caller = std::source_location::current());

}  // namespace baker::streets

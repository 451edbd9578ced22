#pragma once

#include <optional>

#include "recipes/streets/layout/scenery.h"

namespace baker::streets {

/// A piece's own sides, in the game's order.
enum Side { Down, Left, Up, Right };
inline constexpr Side SIDES[] = {Down, Left, Up, Right};

const char* NameOf(Side side);
/// The yaw that turns +z to point out through the side.
float YawOf(Side side);
constexpr Side Turned(Side side, int quartersClockwise) { return Side((side + quartersClockwise) % 4); }

struct Box {
    vec3 center;
    vec3 size;
};

/// A collider that is not floor.
struct Volume {
    Box box;
    std::string layer;
    std::string tag;  // only triggers have one
    std::string components = "{}";
};

struct TrackNode {
    std::string name;
    vec3 position;
    std::string left, forward, right;  // empty where there is no way
};

struct PlacedProp {
    std::string name;
    vec3 position;
    float yaw;
};

/// Everything that follows from a piece's recipe but its looks, in the piece's own space.
struct Plan {
    /// Fails unless the hazards leave a fair way through.
    Plan(const Scenery& scenery, const Piece& piece);

    bool has(Side side) const { return joints[side].has_value(); }

    uint32_t seed;
    bool isStraight;
    std::optional<vec3> joints[4];  // where neighbours are joined
    std::vector<Area> holes;
    std::vector<Box> floors;
    std::vector<Volume> volumes;
    std::vector<TrackNode> track;
    std::vector<Spawn> spawns;
    std::vector<vec3> pickupSpots;
    std::vector<PlacedProp> props;
    std::vector<vec3> stains;
};

/// The name of the track node just inside a joint.
std::string PortOf(Side side);
/// The first node of the walk through a finish's door.
inline constexpr const char* FINISH_WALK = "Walk";

/// What a hazard takes up: on the ground, and with its height or depth.
Area FootprintOf(const Hazard& hazard);
vec3 SizeOf(const Hazard& hazard);

}  // namespace baker::streets

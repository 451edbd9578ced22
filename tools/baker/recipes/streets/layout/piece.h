#pragma once

#include <functional>
#include <string>
#include <vector>

#include "recipes/streets/layout/site.h"

namespace baker::streets {

inline constexpr int LANE_COUNT = 3;
inline constexpr float LANE_WIDTH = 2;
/// Dressing keeps this far from the road's axis, up to `CLEAR_HEIGHT`: the runner and the camera pass there.
inline constexpr float CLEAR_HALF_WIDTH = 3.2f;
inline constexpr float CLEAR_HEIGHT = 5.2f;
/// From the middle of a turn or junction to the end of each arm. No dressing lies further from the axis than this.
inline constexpr float ARM_LENGTH = 20;
inline constexpr float PIT_DEPTH = 2.5f;  // a runner who cannot die climbs out of it
inline constexpr vec2 DOOR_SIZE = {4, 3.2f};
inline constexpr float SAFE_ROOM_DEPTH = 7;

/// Neighbouring lanes, numbered from the left.
struct Lanes {
    int first;
    int last = first;

    bool has(int lane) const { return lane >= first && lane <= last; }
};

inline constexpr Lanes LEFT_LANE{0}, MIDDLE_LANE{1}, RIGHT_LANE{2}, LEFT_LANES{0, 1}, RIGHT_LANES{1, 2},
    ALL_LANES{0, 2};

constexpr float LaneX(int lane) { return (float(lane) - (LANE_COUNT - 1) / 2.0f) * LANE_WIDTH; }

/// Something in the runner's way. Its kind decides its collider or trigger.
struct Obstacle {
    enum class Kind {
        Wall,    // to be passed on another lane; draw it at least 2 m high
        Hurdle,  // to be jumped
        Pit,     // to be jumped; the ground is cut away for it
        Chasm,   // a pit right across the scenery
        Fire,    // hurts, unless jumped
    };

    Kind kind;
    float length;  // along the road
    /// Fills `size` around the origin, which is on the ground; for a pit, size.y is the depth. It is met from both
    /// ends.
    std::function<void(Site&, vec3 size)> draw;
};

struct Hazard {
    Obstacle obstacle;
    Lanes lanes;
    float z;  // of its middle
};

struct Spawn {
    vec2 place;         // x and z
    std::string actor;  // a template's path; empty for whatever the level spawns
};

/// A further trigger across the road.
struct Trigger {
    float z;
    std::string tag;
    std::string components = "{}";  // JSON, as in a template
};

/// The recipe of one street piece. A straight one runs from z = 0 to `length`; the others have their middle at the
/// origin and are entered from -z. The game also lays them the other way round.
struct Piece {
    enum class Kind { Start, Street, LeftTurn, RightTurn, TJunction, Crossroads, Finish };

    std::string name;
    Kind kind = Kind::Street;
    float length = 30;                 // of a start or a street; for a finish, the way to its door
    float weight = 1;                  // how often it is drawn
    std::vector<Hazard> hazards;       // streets only
    std::function<void(Site&)> dress;  // what only this piece has, on top of the scenery's dressing
    int zombies = 6;                   // spawn points to scatter, unless `spawns` lists them
    std::vector<Spawn> spawns;
    int props = 3;  // loose things to scatter
    std::vector<Trigger> triggers;
    float finishLine = 4;  // where a finish takes the runner out of the player's hands
};

}  // namespace baker::streets

/*
 * Works out a piece's joints, floors, colliders, triggers and track from its recipe, then scatters
 * loose things over its road. The constructor checks fairness first, picks one of three layouts by
 * the piece's kind, adds the recipe's own triggers and populates the result last. Stretches of
 * road are described along +z and turned out through a side by Towards. All chance comes from a
 * seed made of the scenery's and the piece's names, so renaming either one scatters things anew.
 */
#include "recipes/streets/layout/plan.h"

#include <algorithm>

#include "recipes/streets/layout/fairness.h"

namespace baker::streets {
namespace {

using enum Obstacle::Kind;

constexpr float PORT_INSET = 1;  // ports that met at a joint would make a segment without length or direction
constexpr float FLOOR_THICKNESS = 3;
constexpr float WALL_HEIGHT = 2.6f;  // out of a jump's reach
constexpr float HURDLE_HEIGHT = 0.7f;
constexpr float FIRE_HEIGHT = 0.5f;
constexpr float SHOULDER_ROOM = 0.15f;    // on each side of an obstacle, within its lanes
constexpr float PIT_TRIGGER_TOP = -0.1f;  // any lower, and a fast runner reaches the far edge first
constexpr float BOUNDARY_HEIGHT = 8;
constexpr float TRIGGER_HEIGHT = 6;
constexpr float TURN_ROOM = 8;  // nothing is scattered this near the middle of a junction
constexpr float PICKUP_SPACING = 3;
constexpr int SCATTER_TRIES = 40;

// FNV-1a, which, unlike std::hash, gives the same seed with every standard library. The cast keeps
// letters beyond ASCII from depending on whether char is signed, and the product is meant to wrap
// around.
uint32_t SeedOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ uint8_t(letter)) * 16777619u;
    return hash;
}

/// Turns a point about the vertical, without the rounding noise that would keep joints from meeting exactly.
vec3 Towards(Side side, vec3 point) { return glm::round(Euler({0, YawOf(side), 0}) * point * 1000.0f) / 1000.0f; }

// A turn can make a size negative, hence the abs: {14, 3, 13} turned through Right becomes {13, 3,
// 14}.
Box Towards(Side side, const Box& box) { return {Towards(side, box.center), glm::abs(Towards(side, box.size))}; }

Box Over(const Area& area, float bottom, float top) {
    return {{area.center().x, (bottom + top) / 2, area.center().y}, {area.size().x, top - bottom, area.size().y}};
}

// No arms means a straight piece, and both Plan::isStraight and Scatter rely on that. The order of
// the arms also decides which one a share of the road falls on.
std::vector<Side> ArmsOf(Piece::Kind kind) {
    switch (kind) {
        case Piece::Kind::LeftTurn: return {Down, Left};
        case Piece::Kind::RightTurn: return {Down, Right};
        case Piece::Kind::TJunction: return {Down, Left, Right};
        case Piece::Kind::Crossroads: return {Down, Left, Up, Right};
        default: return {};
    }
}

void AddHazard(Plan& plan, const Hazard& hazard) {
    const Area area = FootprintOf(hazard);
    const float height = SizeOf(hazard).y;
    switch (hazard.obstacle.kind) {
        case Wall: return plan.volumes.push_back({Over(area, 0, height), "Default"});
        case Hurdle: return plan.volumes.push_back({Over(area, 0, height), "shot_through"});
        case Fire: return plan.volumes.push_back({Over(area, 0, height), "player_trigger", "fire"});
        case Pit:
        case Chasm:
            // The hole only opens the ground once AddStretch cuts the floor around it. The slab
            // added here is the bottom of the pit, from -3 to -2.5 m, and the trigger fills the
            // space above it.
            plan.holes.push_back(area);
            plan.floors.push_back(Over(area, -FLOOR_THICKNESS, -PIT_DEPTH));
            return plan.volumes.push_back({Over(area, -PIT_DEPTH, PIT_TRIGGER_TOP), "player_trigger", "pit"});
    }
}

/// The floor of a stretch that points out through `side`, and the walls beside it.
void AddStretch(Plan& plan, const Scenery& scenery, Side side, float from, float to) {
    const float half = scenery.floorHalfWidth;
    // The holes are compared before the stretch is turned. That fits because only streets have
    // holes, and a street is laid through Up, whose yaw is 0.
    for (const Area& slab : Area{{-half, from}, {half, to}}.without(plan.holes)) {
        plan.floors.push_back(Towards(side, Over(slab, -FLOOR_THICKNESS, 0)));
    }
    if (!scenery.walled) return;
    // The walls are 1 m thick and stand just outside the floor: with a half width of 7, from -8 to
    // -7 and from 7 to 8.
    for (const float x : {-half - 1, half}) {
        plan.volumes.push_back({Towards(side, Over({{x, from}, {x + 1, to}}, 0, BOUNDARY_HEIGHT)), "Default"});
    }
}

Volume TriggerAcross(float from, float to, const std::string& tag, const std::string& components = "{}") {
    const Area road{{-CLEAR_HALF_WIDTH, from}, {CLEAR_HALF_WIDTH, to}};
    return {Over(road, 0, TRIGGER_HEIGHT), "player_trigger", tag, components};
}

void LayStreet(Plan& plan, const Scenery& scenery, const Piece& piece) {
    plan.joints[Down] = vec3(0);
    plan.joints[Up] = vec3(0, 0, piece.length);
    // Hazards come before the floor, since AddStretch leaves out the holes that they add.
    for (const Hazard& hazard : piece.hazards) AddHazard(plan, hazard);
    AddStretch(plan, scenery, Up, 0, piece.length);
    // Each port leads forward to the other, so the street can be run from either end. At 30 m
    // long, its ports are at z = 1 and z = 29.
    plan.track = {{PortOf(Down), {0, 0, PORT_INSET}, "", PortOf(Up)},
                  {PortOf(Up), {0, 0, piece.length - PORT_INSET}, "", PortOf(Down)}};
}

/// The trigger reaches to the end of the track, so that a runner who is resurrected further on still finishes.
void LayFinish(Plan& plan, const Scenery& scenery, const Piece& piece) {
    const float door = piece.length, end = door + SAFE_ROOM_DEPTH;
    plan.joints[Down] = vec3(0);
    AddStretch(plan, scenery, Up, 0, end);
    plan.volumes.push_back(TriggerAcross(piece.finishLine, end, "finish"));
    // The cut for the doorway is 4 m deep, more than the wall's 1 m, so no sliver stays in front
    // of it or behind it. With a half width of 7, the wall is left from -7 to -2 and from 2 to 7.
    for (const Area& wall : Area{{-scenery.floorHalfWidth, door}, {scenery.floorHalfWidth, door + 1}}.without(
             {Area::Around({0, door}, {DOOR_SIZE.x, 4})})) {
        plan.volumes.push_back({Over(wall, 0, BOUNDARY_HEIGHT), "Default"});
    }
    // The nodes must stay in order along z. With a length of 30 and a finish line at 4, they are
    // at 1, 6, 25 and 34; the last has no way on, so the track ends in the room.
    plan.track = {{PortOf(Down), {0, 0, PORT_INSET}, "", FINISH_WALK},
                  {FINISH_WALK, {0, 0, piece.finishLine + 2}, "", "Doorstep"},
                  {"Doorstep", {0, 0, door - 5}, "", "Inside"},
                  {"Inside", {0, 0, end - 3}}};
}

/// Each entry has a middle node of its own, since left and right depend on where one comes from.
void LayJunction(Plan& plan, const Scenery& scenery, const Piece& piece) {
    const float half = scenery.floorHalfWidth, road = scenery.roadHalfWidth;
    for (const Side side : ArmsOf(piece.kind)) plan.joints[side] = Towards(side, {0, 0, ARM_LENGTH});
    // The square in the middle, which the arms' floors adjoin: they start at `half`, not at the
    // origin, so that no floor lies double.
    plan.floors.push_back(Over({vec2(-half), vec2(half)}, -FLOOR_THICKNESS, 0));

    const auto port = [&](Side side) { return plan.has(side) ? PortOf(side) : ""; };
    for (const Side side : SIDES) {
        if (!plan.has(side)) {
            // The wall stands at the edge of the crossing road, nearer than the end of the middle
            // floor.
            const Area deadEnd{{-half, road}, {half, road + 1}};
            plan.volumes.push_back({Towards(side, Over(deadEnd, 0, BOUNDARY_HEIGHT)), "Default"});
            continue;
        }
        AddStretch(plan, scenery, side, half, ARM_LENGTH);
        const std::string middle = std::string("Middle_") + NameOf(side);
        plan.track.push_back({PortOf(side), Towards(side, {0, 0, ARM_LENGTH - PORT_INSET}), "", middle});
        // Sides are numbered clockwise, so for someone who comes in through `side` the next one is
        // on the left, the second ahead and the third on the right. From Down these are Left, Up
        // and Right. A side without an arm gives an empty name, which means no way.
        plan.track.push_back({middle, vec3(0), port(Turned(side, 1)), port(Turned(side, 2)), port(Turned(side, 3))});
    }
}

/// Finds free places on a piece's road.
class Scatter {
public:
    Scatter(const Piece& piece, uint32_t seed) : m_piece(piece), m_arms(ArmsOf(piece.kind)), m_dice(seed) {}

    /// `count` places spread evenly along the road, between `near` and `far` from its axis, and `room` from hazards.
    std::vector<vec3> places(int count, float near, float far, float room) {
        // Can hold fewer than `count` places: a share of the road that finds no free spot within
        // SCATTER_TRIES is left empty.
        std::vector<vec3> found;
        for (int i = 0; i < count; ++i) {
            for (int attempt = 0; attempt < SCATTER_TRIES; ++attempt) {
                // Each place keeps to the middle of its own share of the road: of three, the
                // second falls between 0.38 and 0.62. The result stays below 1, which along()
                // needs.
                const float share = (float(i) + m_dice.between(0.15f, 0.85f)) / float(count);
                const float x = m_dice.between(near, far);
                const vec3 place = along(share, m_dice.chance(0.5f) ? x : -x);
                if (!isFree(place, room)) continue;
                found.push_back(place);
                break;
            }
        }
        return found;
    }

    /// A spot every few metres, each on a lane that is free for a good way before and after it.
    std::vector<vec3> laneSpots() {
        const int count = int(roadLength() / PICKUP_SPACING);
        std::vector<vec3> found;
        for (int i = 0; i < count; ++i) {
            const int firstLane = m_dice.roll(0, LANE_COUNT - 1);
            // Begins at a random lane and goes on to the others, wrapping round: from lane 2 to 0
            // and then 1. If none is free, this stretch gets no spot.
            for (int step = 0; step < LANE_COUNT; ++step) {
                const vec3 spot = along((float(i) + 0.5f) / float(count), LaneX((firstLane + step) % LANE_COUNT));
                // The area is 10 m long, so 5 m before and after the spot are clear of hazards.
                if (!isFree(Area::Around({spot.x, spot.z}, {1, 10}))) continue;
                found.push_back(spot);
                break;
            }
        }
        return found;
    }

private:
    float roadLength() const {
        return m_arms.empty() ? m_piece.length : float(m_arms.size()) * (ARM_LENGTH - TURN_ROOM);
    }

    vec3 along(float share, float x) const {
        if (m_arms.empty()) return {x, 0, share * m_piece.length};
        // The whole part picks the arm and the fraction the way along it. At a T-junction, a share
        // of 0.75 gives 2.25: the third arm, a quarter of the way from 8 to 20 m, so 11 m out. A
        // share of 1 would index past the last arm.
        const float onArms = share * float(m_arms.size());
        return Towards(m_arms[size_t(onArms)], {x, 0, glm::mix(TURN_ROOM, ARM_LENGTH, glm::fract(onArms))});
    }

    bool isFree(vec3 place, float room) const { return isFree(Area::Around({place.x, place.z}, vec2(2 * room))); }
    bool isFree(const Area& area) const {
        return std::ranges::none_of(m_piece.hazards, [&](const Hazard& it) { return FootprintOf(it).overlaps(area); });
    }

    const Piece& m_piece;
    std::vector<Side> m_arms;
    Dice m_dice;
};

// The calls to `scatter` share one run of dice, so adding or reordering them moves everything
// placed afterwards. Props draw their looks and yaw from a second set, which leaves the places
// alone.
void Populate(Plan& plan, const Scenery& scenery, const Piece& piece) {
    Scatter scatter(piece, plan.seed);
    Dice dice(plan.seed + 1);
    plan.stains = scatter.places(3, 0, 3, 1.2f);
    plan.spawns = piece.spawns;
    if (piece.kind == Piece::Kind::Finish) return;

    // A scenery without props asks for no places, so `pick` is never called on an empty list.
    for (const vec3& place : scatter.places(scenery.props.empty() ? 0 : piece.props, 0.7f, 2.7f, 0.8f)) {
        plan.props.push_back({dice.pick(scenery.props).name, place, dice.between(0, 360)});
    }
    if (piece.kind == Piece::Kind::Start) return;

    plan.pickupSpots = scatter.laneSpots();
    // Spawns listed in the recipe replace the scattered ones; the two are not mixed.
    for (const vec3& place : scatter.places(piece.spawns.empty() ? piece.zombies : 0, 0, 2.8f, 1)) {
        plan.spawns.push_back({{place.x, place.z}});
    }
}

}  // namespace

// The names must stand in the order of the enum, which indexes them.
const char* NameOf(Side side) { return std::array{"Down", "Left", "Up", "Right"}[side]; }

// Down gives -180, Left -90, Up 0 and Right 90.
float YawOf(Side side) { return 90 * float(side - Up); }

std::string PortOf(Side side) { return std::string("Port_") + NameOf(side); }

// Centred between its outer lanes: a wall on lanes 0 and 1 has its middle at x = -1 and is 3.7 m
// wide, so it reaches from -2.85 to 0.85.
Area FootprintOf(const Hazard& hazard) {
    const float x = (LaneX(hazard.lanes.first) + LaneX(hazard.lanes.last)) / 2;
    return Area::Around({x, hazard.z}, {SizeOf(hazard).x, hazard.obstacle.length});
}

vec3 SizeOf(const Hazard& hazard) {
    const float lanes = float(hazard.lanes.last - hazard.lanes.first + 1) * LANE_WIDTH;
    const float length = hazard.obstacle.length;
    switch (hazard.obstacle.kind) {
        case Wall: return {lanes - 2 * SHOULDER_ROOM, WALL_HEIGHT, length};
        case Hurdle: return {lanes - 2 * SHOULDER_ROOM, HURDLE_HEIGHT, length};
        case Fire: return {lanes - 2 * SHOULDER_ROOM, FIRE_HEIGHT, length};
        case Pit: return {lanes, PIT_DEPTH, length};
        case Chasm: break;
    }
    // A chasm ignores its lanes and spans 40 m, as far as any dressing may lie from the axis.
    return {2 * ARM_LENGTH, PIT_DEPTH, length};
}

Plan::Plan(const Scenery& scenery, const Piece& piece)
    : seed(SeedOf(scenery.name + piece.name)), isStraight(ArmsOf(piece.kind).empty()) {
    CheckFairness(piece);
    // A finish has no arms either, so it must be told apart before isStraight is asked. Starts and
    // streets share LayStreet.
    if (piece.kind == Piece::Kind::Finish) {
        LayFinish(*this, scenery, piece);
    } else if (isStraight) {
        LayStreet(*this, scenery, piece);
    } else {
        LayJunction(*this, scenery, piece);
    }
    for (const Trigger& trigger : piece.triggers) {
        volumes.push_back(TriggerAcross(trigger.z, trigger.z + 1, trigger.tag, trigger.components));
    }
    Populate(*this, scenery, piece);
}

}  // namespace baker::streets

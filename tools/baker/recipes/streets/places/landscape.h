#pragma once

#include "recipes/streets/layout/scenery.h"

// The short way to a scenery: what lies beside its road, and the things that its streets are made of.
namespace baker::streets {

using Drawing = std::function<void(Site&)>;

/// A road through country that looks the same from every side, so that corners need no drawings of their own.
struct Landscape {
    float halfWidth;
    std::function<void(Site&, float length)> road;
    Drawing crossing;
    /// What lines the road at x = `halfWidth`, from z = 0 to `length`.
    std::function<void(Site&, float length)> edge;
    /// All that lies in an area off the road. It must hide where the ground ends.
    std::function<void(Site&, const Area&)> fill;
    /// Where the run ends: it closes the road at z = 0 as `Dressing::safeHouse` does, and spans 2 * 8 m.
    Drawing safeHouse;
};

Dressing DressingOf(const Landscape& landscape);

/// Calls `draw` in a scope somewhere in each cell of about that size, turned at random.
void Scatter(Site& site, const Area& area, float cellSize, const std::function<void(Site&)>& draw);
/// Calls `draw` in a scope on x = `x` that faces the road, about every `step` metres from z = 0 to `length`.
void Along(Site& site, float x, float length, float step, const std::function<void(Site&)>& draw);

struct StreetKit {
    Obstacle wall;       // one lane, and at most 5 m long
    Obstacle otherWall;  // likewise
    Obstacle wideWall;   // two lanes
    Obstacle hurdle;
    Obstacle otherHurdle;
    Obstacle pit;
    Obstacle barrier;  // a hurdle or a chasm right across the road
    /// Each stands about z = 0, beside the road or over it.
    Drawing landmark;
    Drawing otherLandmark;
    /// The shared streets that this scenery does without, and the streets that only it has.
    std::vector<std::string> leftOut;
    std::vector<Piece> own;
};

/// A start, the shared streets that are not left out and then the scenery's own, the turns, the junctions and a finish.
std::vector<Piece> PiecesOf(const StreetKit& kit);

/// Draws `draw` about z (as `Piece::dress` wants it).
Drawing At(float z, Drawing draw);

/// A finish that the player knows in every scenery: a green lit sign over a striped doorway, in a front of that wall
/// and trim, and `crown` drawn on top of it all.
struct SafeHouseLook {
    Color wall = 0x8c9490;
    Color trim = 0x4c5668;
    std::string sign = "SAFE HOUSE";
    Drawing crown;
    /// What stands on each side of the door, in a scope on the right of it that faces the road; sandbags if empty.
    Drawing porch;
};
void SafeHouse(Site& site, const SafeHouseLook& look);

/// Stripes on both ends of an obstacle, at that height, and light on them.
void MarkObstacle(Site& site, vec3 size, float height);
/// A gap right across the road, with striped lips.
Obstacle Gap(Color edge, Color depths, float halfWidth);

}  // namespace baker::streets

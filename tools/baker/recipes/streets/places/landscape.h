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
};

/// A start, eight streets, the turns, the junctions and a finish.
std::vector<Piece> PiecesOf(const StreetKit& kit);

/// Stripes on both ends of an obstacle, at that height, and light on them.
void MarkObstacle(Site& site, vec3 size, float height);
/// A gap right across the road, with striped lips.
Obstacle Gap(Color edge, Color depths, float halfWidth);

}  // namespace baker::streets

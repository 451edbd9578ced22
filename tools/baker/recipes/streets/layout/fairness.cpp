/*
 * Groups a piece's hazards into rows along the road and fails the bake when a row, or the gap
 * between two rows, asks too much of a runner. The hazards are sorted and merged first; then each
 * row is judged alone and against the one before it. The margins at both ends make the spacing
 * hold across a joint too, without knowing the neighbouring piece.
 */
#include "recipes/streets/layout/fairness.h"

#include <algorithm>

#include "bakery/oven.h"

namespace baker::streets {
namespace {

using enum Obstacle::Kind;

constexpr float ROW_SPACING = 10;          // a second's run; half of it lies at each end of a piece
constexpr float CLOSED_ROW_MARGIN = 9.5f;  // a resurrected runner needs one lane free for 8 m from the piece's port
constexpr float MIN_PIT = 2.5f;            // a shorter one is run over without falling
constexpr float MAX_PIT = 3.5f;
constexpr float MAX_HURDLE = 1.5f;
constexpr float MIN_FIRE = 1;  // triggers are only tested once a step

/// Hazards side by side, which one action answers.
struct Row {
    float from;
    float to;
    std::vector<Hazard> hazards;

    // Different hazards may fill the lanes together: walls on lanes 0 and 1 and a hurdle on lane 2
    // fill them all with something, but not with walls.
    template <class Test>
    bool fillsEveryLaneWith(Test test) const {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            const auto fills = [&](const Hazard& it) { return it.lanes.has(lane) && test(it.obstacle.kind); };
            if (std::ranges::none_of(hazards, fills)) return false;
        }
        return true;
    }
};

std::vector<Row> RowsOf(std::vector<Hazard> hazards) {
    const auto start = [](const Hazard& hazard) { return hazard.z - hazard.obstacle.length / 2; };
    std::ranges::sort(hazards, {}, start);
    std::vector<Row> rows;
    for (const Hazard& hazard : hazards) {
        // Hazards that overlap or touch along z share a row. Two of 1 m at z = 10 and 10.8 start
        // at 9.5 and 10.3; the first ends at 10.5, so they make one row from 9.5 to 11.3.
        if (rows.empty() || start(hazard) > rows.back().to) rows.push_back({start(hazard), start(hazard)});
        // A long hazard can reach past one that starts later, so the end must never move back.
        rows.back().to = std::max(rows.back().to, start(hazard) + hazard.obstacle.length);
        rows.back().hazards.push_back(hazard);
    }
    return rows;
}

bool HasFairLength(const Obstacle& obstacle) {
    switch (obstacle.kind) {
        case Wall: return true;
        case Hurdle: return obstacle.length <= MAX_HURDLE;
        case Fire: return obstacle.length >= MIN_FIRE && obstacle.length <= MAX_PIT;
        default: return obstacle.length >= MIN_PIT && obstacle.length <= MAX_PIT;
    }
}

void CheckRow(const Piece& piece, const Row& row) {
    for (const Hazard& hazard : row.hazards) {
        if (!HasFairLength(hazard.obstacle)) Fail("{}: the hazard at {} m has an unfair length", piece.name, hazard.z);
        if (hazard.obstacle.kind == Chasm && (hazard.lanes.first != 0 || hazard.lanes.last != LANE_COUNT - 1)) {
            Fail("{}: the chasm at {} m must take all lanes", piece.name, hazard.z);
        }
    }
    if (row.fillsEveryLaneWith([](Obstacle::Kind kind) { return kind == Wall; })) {
        Fail("{}: walls close every lane at {} m", piece.name, row.from);
    }
    const bool isClosed = row.fillsEveryLaneWith([](Obstacle::Kind) { return true; });
    // In a piece of 30 m, a closed row must lie within 9.5 to 20.5 m, and one with a free lane
    // within 5 to 25 m.
    const float margin = isClosed ? CLOSED_ROW_MARGIN : ROW_SPACING / 2;
    if (row.from < margin || row.to > piece.length - margin) {
        Fail("{}: the hazards from {} to {} m must keep {} m from both ends", piece.name, row.from, row.to, margin);
    }
}

}  // namespace

void CheckFairness(const Piece& piece) {
    if (!piece.hazards.empty() && piece.kind != Piece::Kind::Street) Fail("{}: only streets have hazards", piece.name);
    const std::vector<Row> rows = RowsOf(piece.hazards);
    for (size_t i = 0; i < rows.size(); ++i) {
        CheckRow(piece, rows[i]);
        // The rows are in order and do not overlap, so comparing each with the last is enough.
        if (i > 0 && rows[i].from - rows[i - 1].to < ROW_SPACING) {
            Fail("{}: the hazards at {} m come less than {} m after the last", piece.name, rows[i].from, ROW_SPACING);
        }
    }
}

}  // namespace baker::streets

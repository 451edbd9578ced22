/*
 * Holds a node's data and takes down long chains of nodes in a loop. The destructor moves
 * successors that nobody else holds into a list and works through it; nodes with other owners stay
 * alive, their links untouched.
 */
#include "level/track/level_track_point.h"

#include <vector>

namespace ks {

LevelTrackPoint::LevelTrackPoint(std::string pointName, std::string sectorName)
    : m_pointName(std::move(pointName)), m_sectorName(std::move(sectorName)) {}

// Whoever keeps an early node keeps the whole run's track, and freeing that by recursion would overflow the stack.
LevelTrackPoint::~LevelTrackPoint() {
    std::vector<Ptr> orphans;
    const auto takeSuccessors = [&orphans](LevelTrackPoint& point) {
        for (Ptr* link : {&point.m_leftPoint, &point.m_forwardPoint, &point.m_rightPoint}) {
            if (link->use_count() == 1) orphans.push_back(std::move(*link));
        }
    };
    takeSuccessors(*this);
    while (!orphans.empty()) {
        const Ptr orphan = std::move(orphans.back());
        orphans.pop_back();
        // Empties the orphan's links before it dies at the end of this pass, so its own destructor
        // finds no successor to free.
        takeSuccessors(*orphan);
    }
}

void LevelTrackPoint::ResetLevelTrackPoint(engine::Vec3 position, Ptr left, Ptr forward, Ptr right,
                                           std::string pointName, std::string sectorName) {
    m_position = position;
    m_leftPoint = std::move(left);
    m_forwardPoint = std::move(forward);
    m_rightPoint = std::move(right);
    m_pointName = std::move(pointName);
    m_sectorName = std::move(sectorName);
}

}  // namespace ks

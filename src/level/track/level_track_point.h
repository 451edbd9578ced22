#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace ks {

/// Which of a track point's successors a segment leads on to.
enum class NextPointSelector { left, forward, right };

/// A node of the track as it is laid in the world. Nodes outlive their sectors, so they are shared; links only lead
/// onwards, and so what lies behind the runner is freed by itself.
class LevelTrackPoint {
public:
    using Ptr = std::shared_ptr<LevelTrackPoint>;

    /// The names are for the log.
    LevelTrackPoint(std::string pointName, std::string sectorName);
    LevelTrackPoint(const LevelTrackPoint&) = delete;
    LevelTrackPoint& operator=(const LevelTrackPoint&) = delete;
    ~LevelTrackPoint();

    void ResetLevelTrackPoint(engine::Vec3 position, Ptr left, Ptr forward, Ptr right, std::string pointName,
                              std::string sectorName);
    void SetLevelTrackPointPosition(engine::Vec3 position) { m_position = position; }
    void SetForwardLevelTrackPoint(Ptr forward) { m_forwardPoint = std::move(forward); }

    engine::Vec3 position() const { return m_position; }
    // Null where there is no way.
    const Ptr& leftPoint() const { return m_leftPoint; }
    const Ptr& forwardPoint() const { return m_forwardPoint; }
    const Ptr& rightPoint() const { return m_rightPoint; }
    const std::string& pointName() const { return m_pointName; }
    const std::string& sectorName() const { return m_sectorName; }

private:
    engine::Vec3 m_position;
    Ptr m_leftPoint;
    Ptr m_forwardPoint;
    Ptr m_rightPoint;
    std::string m_pointName;
    std::string m_sectorName;
};

}  // namespace ks

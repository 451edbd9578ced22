#pragma once

#include "engine/scene/transform.h"

namespace ks {

/// A node of a sector template's track graph, on the road's axis. Forward links run straight on, and the other two
/// bend by a right angle. A link is null where there is no way.
class TrackPoint : public engine::Component {
public:
    engine::Ref<TrackPoint> LeftPoint;
    engine::Ref<TrackPoint> ForwardPoint;
    engine::Ref<TrackPoint> RightPoint;
    AUTHORED_FIELDS(LeftPoint, ForwardPoint, RightPoint)

    TrackPoint* leftPoint() const { return LeftPoint; }
    TrackPoint* forwardPoint() const { return ForwardPoint; }
    TrackPoint* rightPoint() const { return RightPoint; }
    engine::Vec3 position() const { return transform().position(); }
};

}  // namespace ks

using TrackPoint = ks::TrackPoint;

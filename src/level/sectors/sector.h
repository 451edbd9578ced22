#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "level/sectors/quarter_turns.h"

namespace ks {

class SectorPrepared;
class TrackPoint;
struct SectorDesc;

/// Where two sectors join: on the road's axis, at the very edge.
class SectorConnectionPoint : public engine::Component {
public:
    /// Optional scenery that stands in for the neighbour while there is none: a side street that nobody has taken.
    engine::Ref<engine::GameObject> _Cover;
    AUTHORED_FIELDS(_Cover)

    engine::Vec3 position() const;
    /// Hides both covers, this one's and the neighbour's.
    void Join(SectorConnectionPoint& neighbour);
    /// Shows both covers again, since either side may stay on the street without the other.
    void Unjoin();

private:
    void SetJoined(bool joined) const;

    engine::Ref<SectorConnectionPoint> m_neighbour;
};

/// One side of a sector as it is authored.
struct Sector_InspectorPoint {
    engine::Ref<SectorConnectionPoint> connectionPoint;
    engine::Ref<TrackPoint> trackPoint;
    AUTHORED_FIELDS(connectionPoint, trackPoint)
};

/// A piece of street: the root of a template in a sector scene, or of one of the manager's copies of it.
/// Its sides are its own; Down is where the runner enters when it is not turned. They are null until `Init`.
class Sector : public engine::Component {
public:
    enum class Type { Street, LeftTurn, RightTurn, Crossroads, TJunction, Finish, _Count, None };

    struct Point {
        engine::Ref<SectorConnectionPoint> connectionPoint;
        engine::Ref<TrackPoint> trackPoint;
    };

    /// Shared by the template and all its copies.
    engine::Ref<SectorPrepared> m_preparedSector;
    AUTHORED_FIELDS(m_preparedSector)

    virtual void Init() {}
    virtual Type SectorType() const { return Type::None; }

    /// Null for a side that the kind lacks, or that is not completely authored.
    const Point* PointAt(Side side) const;
    const Point* DownPoint() const { return PointAt(Side::Down); }
    const Point* UpPoint() const { return PointAt(Side::Up); }
    const Point* LeftPoint() const { return PointAt(Side::Left); }
    const Point* RightPoint() const { return PointAt(Side::Right); }

    SectorPrepared* PreparedSector() const { return m_preparedSector; }
    /// The record of the place where this copy stands; null while it waits in the cache.
    SectorDesc* sectorDesc() const { return m_sectorDesc; }
    void SetSectorDesc(engine::Ref<SectorDesc> desc) { m_sectorDesc = desc; }

    /// None, and an error, unless both references are set.
    static std::optional<Point> CreatePointFromInspector(const Sector_InspectorPoint& ip);

protected:
    void InitPoint(Side side, const Sector_InspectorPoint& ip) { m_points[side] = CreatePointFromInspector(ip); }

private:
    PerSide<std::optional<Point>> m_points;
    engine::Ref<SectorDesc> m_sectorDesc;
};

class Sector_Street : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down, Up;
        AUTHORED_FIELDS(Down, Up)
    };

    InspectorPoints _Points;
    AUTHORED_FIELDS_AFTER(Sector, _Points)

    void Init() override;
    Type SectorType() const override { return Type::Street; }
};

class Sector_LeftTurn : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down, Left;
        AUTHORED_FIELDS(Down, Left)
    };

    InspectorPoints _Points;
    AUTHORED_FIELDS_AFTER(Sector, _Points)

    void Init() override;
    Type SectorType() const override { return Type::LeftTurn; }
};

class Sector_RightTurn : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down, Right;
        AUTHORED_FIELDS(Down, Right)
    };

    InspectorPoints _Points;
    AUTHORED_FIELDS_AFTER(Sector, _Points)

    void Init() override;
    Type SectorType() const override { return Type::RightTurn; }
};

class Sector_Crossroads : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down, Up, Left, Right;
        AUTHORED_FIELDS(Down, Up, Left, Right)
    };

    InspectorPoints _Points;
    AUTHORED_FIELDS_AFTER(Sector, _Points)

    void Init() override;
    Type SectorType() const override { return Type::Crossroads; }
};

class Sector_TJunction : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down, Left, Right;
        AUTHORED_FIELDS(Down, Left, Right)
    };

    InspectorPoints _Points;
    AUTHORED_FIELDS_AFTER(Sector, _Points)

    void Init() override;
    Type SectorType() const override { return Type::TJunction; }
};

/// The safe house at the end of a run.
class Sector_Finish : public Sector {
public:
    struct InspectorPoints {
        Sector_InspectorPoint Down;
        AUTHORED_FIELDS(Down)
    };

    InspectorPoints _Points;
    engine::Ref<engine::GameObject> _CameraFinishPoint;
    engine::Ref<TrackPoint> _StartCharAnimationPoint;  ///< Heads the chain of points that leads through the door.
    engine::Ref<engine::GameObject> _Door;             ///< Has the clips "open" and "close".
    AUTHORED_FIELDS_AFTER(Sector, _Points, _CameraFinishPoint, _StartCharAnimationPoint, _Door)

    void Init() override;
    Type SectorType() const override { return Type::Finish; }

    /// In the world; zero when it is not authored.
    engine::Vec3 CameraFinishPoint() const;
    TrackPoint* StartCharAnimationPoint() const { return _StartCharAnimationPoint; }
    engine::GameObject* Door() const { return _Door; }
};

/// Crossroads and T-junctions: the kinds at which the street branches.
constexpr bool IsJunction(Sector::Type type) {
    return type == Sector::Type::Crossroads || type == Sector::Type::TJunction;
}

}  // namespace ks

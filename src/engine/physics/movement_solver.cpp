#include "engine/physics/movement_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr int MAX_SLIDES = 8;           // ends a move wedged in a corner
constexpr int MAX_PUSH_OUTS = 4;        // likewise, for a capsule squeezed between solids
constexpr int MAX_STRIDES = 64;         // bounds the work of a huge move, whose strides just get longer
constexpr btScalar MIN_MOTION = 1e-6;   // metres
constexpr btScalar LOOK_AHEAD = 1;      // metres past a touch in which an obstacle must prove to be in the way
constexpr btScalar UPRIGHT = 1e-3;      // the most that the normal of a vertical face points up or down
constexpr btScalar SAME_NORMAL = 0.99;  // cosine
constexpr btScalar PROBE_HEIGHT = 0.05;
constexpr btScalar PROBE_INSET = 0.01;

const btVector3 UPWARD(0, 1, 0);

btVector3 Level(const btVector3& vector) { return {vector.x(), 0, vector.z()}; }

btVector3 LevelDirection(const btVector3& vector) {
    const btVector3 level = Level(vector);
    return level.fuzzyZero() ? level : level.normalized();
}

btVector3 AlongPlane(const btVector3& motion, const btVector3& normal) { return motion - normal * motion.dot(normal); }

/// Up a slope without losing speed or heading over the ground.
btVector3 UpSlope(const btVector3& motion, const btVector3& normal) {
    return Level(motion) - UPWARD * (Level(motion).dot(normal) / normal.y());
}

}  // namespace

MovementSolver::Result MovementSolver::Solve(const geometry::Capsule& capsule, const btVector3& motion,
                                             const Limits& limits, std::span<const geometry::Solid> obstacles) {
    MovementSolver solver(capsule, limits, obstacles);
    solver.RestoreSkin();
    // Short strides make a long frame climb stairs and follow a jump's arc as several short frames would.
    const int strides =
        static_cast<int>(Clamp<btScalar>(std::ceil(Level(motion).length() / capsule.radius), 1, MAX_STRIDES));
    for (int stride = 0; stride < strides; ++stride) solver.Stride(motion / strides);
    return {solver.m_capsule.a - capsule.a, solver.m_grounded, std::move(solver.m_contacts)};
}

void MovementSolver::RestoreSkin() {
    for (int round = 0; round < MAX_PUSH_OUTS; ++round) {
        // Deepest first: beside a seam, leaving the floor underfoot also clears its neighbour's edge.
        geometry::Separation deepest{.distance = m_limits.skin - MIN_MOTION, .normal = {0, 0, 0}};
        for (const geometry::Solid& obstacle : m_obstacles) {
            const geometry::Separation separation = geometry::Separate(m_capsule, obstacle);
            if (separation.distance < deepest.distance) deepest = separation;
        }
        if (deepest.normal.isZero()) return;
        m_capsule = m_capsule.Moved(deepest.normal * (m_limits.skin - deepest.distance));
    }
}

void MovementSolver::Stride(const btVector3& motion) {
    if (motion.y() > 0) Rise(motion.y());
    const btScalar level = feet();
    Walk(Level(motion));
    const btScalar climbed = feet() - level;
    const bool landed = Descend(climbed + std::max<btScalar>(-motion.y(), 0));
    m_grounded = landed && motion.y() < 0;
}

void MovementSolver::Rise(btScalar height) {
    btVector3 motion = UPWARD * height;
    if (const auto ceiling = Advance(motion)) Report(*ceiling);
}

void MovementSolver::Walk(btVector3 motion) {
    const btScalar stepLevel = feet() + m_limits.stepHeight;
    const btVector3 heading = motion;
    btVector3 lastWall(0, 0, 0);
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const auto touched = Advance(motion);
        if (!touched) return;
        if (IsWalkable(touched->normal) && touched->point.y() <= stepLevel) {
            motion = UpSlope(motion, touched->normal);
            continue;
        }
        motion = Level(motion);
        const Contact contact = AtHighestPoint(*touched, stepLevel);
        if (StepOnto(contact, stepLevel)) continue;

        Report(contact);
        const btVector3 wall = LevelDirection(contact.normal);
        motion = AlongPlane(motion, wall);
        const bool cornered = motion.dot(heading) <= 0 || motion.dot(lastWall) < -MIN_MOTION;
        if (cornered) return;
        lastWall = wall;
    }
}

bool MovementSolver::StepOnto(const Contact& contact, btScalar stepLevel) {
    if (contact.point.y() > stepLevel || !IsGround(contact)) return false;
    btVector3 lift = UPWARD * (contact.point.y() + m_limits.skin - feet());
    if (Advance(lift)) return false;
    m_step = &m_obstacles[contact.obstacle];
    return true;
}

bool MovementSolver::Descend(btScalar depth) {
    btVector3 motion = UPWARD * -depth;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const auto contact = Advance(motion);
        if (!contact) return false;
        Report(*contact);
        if (IsGround(*contact)) return true;
        motion = AlongPlane(motion, contact->normal);
    }
    return true;  // wedged between steep faces, which carry it
}

/// Moves as far as the way is free, and leaves in `motion` what remains.
std::optional<MovementSolver::Contact> MovementSolver::Advance(btVector3& motion) {
    btScalar travel = motion.length();
    if (travel < MIN_MOTION) return std::nullopt;
    const btVector3 direction = motion / travel;
    std::optional<Contact> first;
    for (std::size_t i = 0; i < m_obstacles.size(); ++i) {
        const auto impact = geometry::Sweep(m_capsule, direction, travel, m_obstacles[i], m_limits.skin);
        if (!impact || !Blocks(m_obstacles[i], direction, impact->travel)) continue;
        // Of two touched together, the one met more squarely is the real face; the other is its neighbour's edge.
        const bool together = first && travel - impact->travel < MIN_MOTION;
        if (together && first->normal.dot(direction) <= impact->normal.dot(direction)) continue;
        travel = impact->travel;
        first = Contact{i, impact->point, impact->normal};
    }
    m_capsule = m_capsule.Moved(direction * travel);
    motion -= direction * travel;
    return first;
}

/// What only brushes the outer half of the skin is not in the way. This hides the edges at the seams of floors and
/// walls, which rounding never leaves quite flush. A step just taken is the exception: however little of it is
/// underfoot, it carries.
bool MovementSolver::Blocks(const geometry::Solid& obstacle, const btVector3& direction, btScalar travel) const {
    if (&obstacle == m_step && direction.y() < 0) return true;
    const geometry::Capsule touching = m_capsule.Moved(direction * travel);
    return geometry::Sweep(touching, direction, LOOK_AHEAD, obstacle, m_limits.skin / 2).has_value();
}

/// A vertical face touches the capsule's side along a line. Its top tells a wall from a step.
MovementSolver::Contact MovementSolver::AtHighestPoint(Contact contact, btScalar stepLevel) const {
    if (std::abs(contact.normal.y()) > UPRIGHT) return contact;
    btVector3 above = m_capsule.b;
    above.setY(std::max(above.y(), stepLevel + PROBE_HEIGHT));
    contact.point = geometry::Separate(geometry::Point(above), m_obstacles[contact.obstacle]).point;
    return contact;
}

/// The edge of a level top is ground too, however steep its normal against the capsule's round foot.
bool MovementSolver::IsGround(const Contact& contact) const {
    if (IsWalkable(contact.normal)) return true;
    const btVector3 probe = contact.point + UPWARD * PROBE_HEIGHT - LevelDirection(contact.normal) * PROBE_INSET;
    return IsWalkable(geometry::Separate(geometry::Point(probe), m_obstacles[contact.obstacle]).normal);
}

void MovementSolver::Report(const Contact& contact) {
    std::erase_if(m_contacts, [&](const Contact& known) {
        return known.obstacle == contact.obstacle && known.normal.dot(contact.normal) > SAME_NORMAL;
    });
    m_contacts.push_back(contact);
}

}  // namespace engine

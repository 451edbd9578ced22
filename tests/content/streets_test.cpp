/*
 * Proves by simulation that the street sectors of each scenery can be survived, and checks their
 * pieces, finish door and air. Ground reduces a sector to solid and harmful boxes, and CanRun
 * searches those boxes for a way to run, jump and change lanes. Explore walks the track points
 * from one side of a sector to the others and puts CanRun, HasFreeLane and ExpectRoomToTurn to
 * work on each stretch. The tests share the sectors, lanes and settings that SetUp loads anew for
 * each of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/layers.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "level/scene_settings.h"
#include "level/sectors/sector_prefabs.h"
#include "level/sectors/sector_prepared.h"
#include "level/spawning/pickable.h"
#include "level/track/track_point.h"
#include "support/street.h"

namespace {

using engine::Bounds;
using engine::UP;
using engine::Vec3;
using ks::Side;

// A runner somewhat less able than the real one, moved a step at a time.
constexpr float RADIUS = 0.35F, HEIGHT = 1.8F, STEP_OVER = 0.2F;
constexpr float STEP = 0.45F;  // a twentieth of a second
// At 0.45 a step, a jump covers 15 * 0.45 = 6.75 in three quarters of a second and a lane change 5
// * 0.45 = 2.25 in a quarter.
constexpr int JUMP_STEPS = 15, SWITCH_STEPS = 5;
constexpr float JUMP_PEAK = 1.4F;
constexpr float RESURRECTION_RUN = 8;

// The comparison is strict, so boxes that merely touch do not overlap: a runner whose feet are
// level with the top of a box is not inside it.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// A template's colliders, all of which are upright boxes, as the runner meets them.
class Ground {
public:
    explicit Ground(const ks::Sector& sector) {
        const auto* finish = sector.GetComponent<ks::Sector_Finish>();
        for (const engine::Collider* collider : sector.GetComponentsInChildren<engine::Collider>(true)) {
            const engine::GameObject* object = &collider->gameObject();
            // The finish door is left out, so the ground is judged as if it stood open.
            if (finish && object->transform().IsWithin(finish->Door()->transform())) continue;
            // The two lists are independent. A trigger over a pit harms without blocking, and a
            // solid fire does both.
            if (!collider->isTrigger()) m_solids.push_back(collider->bounds());
            if (ks::Layers::IsPit(object) || ks::Layers::IsFire(object)) m_harms.push_back(collider->bounds());
        }
    }

    // Probes with a small box just under the feet, so ground a little below them still counts.
    bool carries(Vec3 feet) const { return Touches(m_solids, Bounds::Around(feet - UP * 0.05F, Vec3(0.05F))); }
    // The body begins STEP_OVER above the feet: a kerb 0.15 high is passed over, one 0.3 high
    // blocks.
    bool blocks(Vec3 feet) const { return Touches(m_solids, Body(feet, STEP_OVER)); }
    // Harm is tested from the soles up, unlike blocking, so even a low fire counts. Only a runner
    // in the air may do without ground.
    bool isSafe(Vec3 feet, bool inTheAir = false) const {
        return !blocks(feet) && !Touches(m_harms, Body(feet, 0)) && (inTheAir || carries(feet));
    }

private:
    static Bounds Body(Vec3 feet, float from) {
        return {feet + Vec3(-RADIUS, from, -RADIUS), feet + Vec3(RADIUS, HEIGHT, RADIUS)};
    }
    static bool Touches(const std::vector<Bounds>& boxes, const Bounds& body) {
        return std::ranges::any_of(boxes, [&](const Bounds& box) { return Overlap(box, body); });
    }

    std::vector<Bounds> m_solids;
    std::vector<Bounds> m_harms;
};

class Streets : public testing::TestWithParam<test::Scenery> {
protected:
    void SetUp() override {
        // The layers come first, since Ground later asks them which objects are pits and fires.
        ks::Layers::Init();
        const engine::GameObject& root = test::LoadSectorScene(game, GetParam());
        lanes = root.GetComponent<ks::SectorPrefabs>();
        sectors = root.GetComponentsInChildren<ks::Sector>(true);
        for (ks::Sector* sector : sectors) sector->Init();
        settings = engine::Resources::Load<ks::SceneSettings>("Scenes/" + GetParam().name);
        // A fatal failure in SetUp keeps gtest from running the test's body, so the tests can use
        // `settings` without a check.
        ASSERT_TRUE(settings);
    }

    // Sideways distance of a lane from the middle of the street, growing to the right. With three
    // lanes 2 apart, lanes 0, 1 and 2 give -2, 0 and 2; a lane of 0.5 gives -1, which CanRun uses
    // halfway through a change.
    Vec3 LaneShift(Vec3 direction, float lane) const {
        return engine::Cross(UP, direction) * lanes->_LineDistance *
               (lane - static_cast<float>(lanes->_LineCount - 1) / 2);
    }

    /// Tries every sequence of jumps and lane changes, one at a time, from that lane on.
    bool CanRun(const Ground& ground, Vec3 from, Vec3 to, int startLane) const {
        enum Move { Run, Jump, GoLeft, GoRight };
        const Vec3 direction = engine::Normalize(to - from);
        // Rounds down: a distance of 10 makes 22 steps.
        const int steps = static_cast<int>(engine::Distance(from, to) / STEP);
        // Holds each pair of step and lane once, however many ways lead to it, which keeps the
        // search small. The order by step puts new pairs behind the current one, and inserting
        // into a std::set leaves its iterators valid.
        std::set<std::pair<int, int>> reached{{0, startLane}};
        for (const auto& [step, lane] : reached) {  // what is added lies further on, and is still visited
            if (step >= steps - 1) return true;
            for (const Move move : {Run, Jump, GoLeft, GoRight}) {
                const int duration = move == Run ? 1 : move == Jump ? JUMP_STEPS : SWITCH_STEPS;
                const int target = lane + (move == GoRight) - (move == GoLeft);
                bool safe = target >= 0 && target < lanes->_LineCount;
                // A move may reach beyond the end, as a jump begun shortly before it does; only
                // the steps before the end are tested. The place where a move starts is not tested
                // again.
                for (int i = 1; safe && i <= duration && step + i < steps; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(duration);
                    // A parabola that is 0 at both ends and JUMP_PEAK in the middle: t = 0.5 gives
                    // 4 * 1.4 * 0.25 = 1.4. At the last step t is 1 and the height 0, so the
                    // landing needs ground again.
                    const float height = move == Jump ? 4 * JUMP_PEAK * t * (1 - t) : 0;
                    const Vec3 shift =
                        LaneShift(direction, std::lerp(static_cast<float>(lane), static_cast<float>(target), t));
                    safe = ground.isSafe(from + direction * (STEP * static_cast<float>(step + i)) + shift + UP * height,
                                         height > 0);
                }
                if (safe) reached.emplace(step + duration, target);
            }
        }
        return false;
    }

    /// A resurrection puts the runner on a track point, on a lane that must be free for a while.
    bool HasFreeLane(const Ground& ground, Vec3 point, Vec3 direction) const {
        for (int lane = 0; lane < lanes->_LineCount; ++lane) {
            const Vec3 start = point + LaneShift(direction, static_cast<float>(lane));
            // Ground is required at the start only. Ahead of it, a lane is free if nothing solid
            // stands in it, probed at 0, 0.45 and so on up to 7.65.
            bool free = ground.carries(start);
            for (float ahead = 0; free && ahead <= RESURRECTION_RUN; ahead += STEP)
                free = !ground.blocks(start + direction * ahead);
            if (free) return true;
        }
        return false;
    }

    /// Follows every way on from `point`, which is reached heading along `direction`, and notes where each comes out.
    void Explore(const ks::Sector& sector, const ks::TrackPoint& point, Vec3 direction, std::multiset<Side>& exits,
                 int depth = 0) const {
        // The ASSERT macros return without a value, so this method has to be void and hands its
        // result back through `exits`.
        ASSERT_LT(depth, 10) << "the track runs in circles";
        for (const Side side : ks::SIDES) {
            // At depth 0 the point is the one the runner came in by, and would otherwise be taken
            // for a way out at once.
            if (depth == 0 || !sector.PointAt(side) || sector.PointAt(side)->trackPoint != &point) continue;
            // The connection must lie ahead of the runner, not beside or behind.
            EXPECT_GT(engine::Dot(sector.PointAt(side)->connectionPoint->position() - point.position(), direction),
                      0.5F);
            exits.insert(side);
            return;
        }

        const Ground ground(sector);
        const Vec3 right = engine::Cross(UP, direction);
        // The first pair is spelled out to fix the type of the list; the braces after it rely on
        // that.
        for (const auto& [next, heading] :
             {std::pair(point.leftPoint(), -right), {point.forwardPoint(), direction}, {point.rightPoint(), right}}) {
            if (!next) continue;
            SCOPED_TRACE(point.name() + " to " + next->name());
            // Both vectors have length 1, so the product is the cosine of the angle between them,
            // and 0.9999 allows less than one degree.
            EXPECT_GT(engine::Dot(engine::Normalize(next->position() - point.position()), heading), 0.9999F);
            EXPECT_TRUE(HasFreeLane(ground, point.position(), heading));
            // Every lane is tried, as the runner may set out on any of them.
            for (int lane = 0; lane < lanes->_LineCount; ++lane) {
                EXPECT_TRUE(CanRun(ground, point.position(), next->position(), lane)) << "from lane " << lane;
            }
            if (next->leftPoint() || next->rightPoint()) ExpectRoomToTurn(ground, point, *next, heading);
            Explore(sector, *next, heading, exits, depth + 1);
        }
    }

    void ExpectRoomToTurn(const Ground& ground, const ks::TrackPoint& from, const ks::TrackPoint& middle,
                          Vec3 heading) const {
        constexpr float REACTION = 9;
        const float width = lanes->_LineDistance * static_cast<float>(lanes->_LineCount - 1);
        // REACTION is one second of running, 20 steps of 0.45. It comes on top of the distance for
        // turning and the full width across the lanes.
        EXPECT_GT(engine::Distance(from.position(), middle.position()), settings->_TurnDistance + width + REACTION);
        // Where the street also goes straight on there is no dead end to test.
        if (middle.forwardPoint()) return;
        for (int lane = 0; lane < lanes->_LineCount; ++lane) {
            // A runner who misses the turn must be stopped within 12 on every lane, whatever jumps
            // and lane changes are tried.
            EXPECT_FALSE(CanRun(ground, middle.position(), middle.position() + heading * 12.0F, lane))
                << "the dead end is open";
        }
    }

    test::GameHarness game;
    const ks::SectorPrefabs* lanes = nullptr;
    const ks::SceneSettings* settings = nullptr;
    std::vector<ks::Sector*> sectors;
};

TEST_P(Streets, LeadOutAliveFromEverySide) {
    for (const ks::Sector* sector : sectors) {
        const Bounds extent = ks::CalculateColliderBounds(sector->gameObject()).value();
        for (const Side entry : ks::SIDES) {
            const ks::Sector::Point* point = sector->PointAt(entry);
            if (!point) continue;
            SCOPED_TRACE(sector->name() + " from " + engine::EnumName(entry));
            const Vec3 joint = point->connectionPoint->position();
            const Vec3 inwards = engine::Normalize(point->trackPoint->position() - joint);
            // The joint has to lie on the very border of the sector: a hundredth inwards is inside
            // its bounds, a hundredth outwards is not.
            EXPECT_TRUE(extent.Contains(joint + inwards * 0.01F));
            EXPECT_FALSE(extent.Contains(joint - inwards * 0.01F));

            // Multisets, so that a side reached by two ways fails as surely as one that is not
            // reached. Entering a sector with four sides must give the other three once each.
            std::multiset<Side> exits, others;
            Explore(*sector, *point->trackPoint, inwards, exits);
            for (const Side side : ks::SIDES) {
                if (side != entry && sector->PointAt(side)) others.insert(side);
            }
            EXPECT_EQ(exits, others);
        }
    }
}

TEST_P(Streets, PutZombiesAndPickupsOnSafeGround) {
    for (const ks::Sector* sector : sectors) {
        SCOPED_TRACE(sector->name());
        const Ground ground(*sector);
        const ks::SectorPrepared& prepared = *sector->m_preparedSector;
        for (const Side side : ks::SIDES) {
            ASSERT_TRUE(prepared.GetSortedRespawns(side));
            // The list for each side holds the same points and may differ only in order, so
            // testing the points of one side below covers them all.
            EXPECT_TRUE(std::ranges::is_permutation(*prepared.GetSortedRespawns(side),
                                                    *prepared.GetSortedRespawns(Side::Down)));
        }
        for (const ks::Respawn* point : *prepared.GetSortedRespawns(Side::Down)) {
            EXPECT_TRUE(ground.isSafe(point->transform().position())) << point->name();
        }
        for (const ks::AutoPickable* spot : prepared.autoPickables()) {
            EXPECT_TRUE(ground.isSafe(spot->transform().position())) << spot->name();
        }
    }
}

TEST_P(Streets, EndAtADoorThatOpensAndShuts) {
    const auto isFinish = [](const ks::Sector* sector) { return sector->SectorType() == ks::Sector::Type::Finish; };
    const auto found = std::ranges::find_if(sectors, isFinish);
    ASSERT_NE(found, sectors.end());
    // The doors are played on an instance made for this test, not on the sector found above.
    const ks::Sector_Finish& finish = engine::Instantiate(*(*found)->GetComponent<ks::Sector_Finish>());
    finish.gameObject().SetActive(true);

    const Ground ground(finish);
    for (const float x : {-4.0F, 4.0F})
        EXPECT_TRUE(ground.carries(engine::Flat(finish.CameraFinishPoint()) + Vec3(x, 0, -2)));

    const auto colliders = finish.GetComponentsInChildren<engine::Collider>();
    // Each point of the walk that follows the finish, taken 1 above the ground, has to lie within
    // a collider of the finish layer.
    for (const ks::TrackPoint* point = finish.StartCharAnimationPoint(); point; point = point->forwardPoint()) {
        EXPECT_TRUE(std::ranges::any_of(colliders, [&](const engine::Collider* it) {
            return ks::Layers::IsFinish(&it->gameObject()) && it->bounds().Contains(point->position() + UP);
        })) << point->name();
    }

    const Bounds doorway = Bounds::Around(finish.Door()->transform().position() + UP, {1, HEIGHT, 2});
    // Plays the clip, lets the game run for 1.5 seconds so that the door can move, and then asks
    // whether any of its colliders is in the doorway.
    const auto isShutAfter = [&](const char* clip) {
        finish.Door()->GetComponentInChildren<engine::Animation>()->Play(clip);
        game.Wait(1.5);
        return std::ranges::any_of(finish.Door()->GetComponentsInChildren<engine::Collider>(),
                                   [&](const engine::Collider* leaf) { return Overlap(leaf->bounds(), doorway); });
    };
    // The order matters: the door has just been seen open, so finding it shut next shows that the
    // second clip moved it.
    EXPECT_FALSE(isShutAfter("open"));
    EXPECT_TRUE(isShutAfter("close"));
}

/// What every level of the scenery may ask for: a start, streets enough to vary a long run, both turns, both junctions
/// and a finish, under a sky and in an air of its own. The tutorial teaches on a start, one street and the turns.
TEST_P(Streets, GiveEveryKindOfPieceUnderASkyOfTheirOwn) {
    using Type = ks::Sector::Type;
    const bool tutorial = GetParam().name == "Tutorial";
    std::map<Type, int> pieces;
    for (const ks::Sector* sector : sectors) ++pieces[sector->SectorType()];
    // Looking up a missing type in the map creates it with a count of 0, so a kind that is absent
    // fails the comparison and does not throw.
    EXPECT_GE(pieces[Type::Street], tutorial ? 2 : 7) << "a start and the streets";
    for (const Type type : {Type::LeftTurn, Type::RightTurn, Type::Finish})
        EXPECT_GE(pieces[type], 1) << engine::EnumName(type);
    for (const Type type : {Type::TJunction, Type::Crossroads})
        EXPECT_GE(pieces[type], tutorial ? 0 : 1) << engine::EnumName(type);
    EXPECT_TRUE(settings->_Sky && settings->_Particles);
    // The start is counted among the streets, so its name is what tells it apart.
    EXPECT_TRUE(std::ranges::any_of(sectors, [](const ks::Sector* it) { return it->name() == "start"; }));
}

/// The tutorial runs in the night city's air; the rest breathe none of one another's. A distance effect is played by
/// its clip, so one without a clip would silently never show.
TEST_P(Streets, BreatheAnAirOfTheirOwnAndPlayTheirDistantEffects) {
    for (const test::Scenery& other : test::AllSceneries()) {
        if (other.name == GetParam().name || other.name == "Tutorial" || GetParam().name == "Tutorial") continue;
        const auto* theirs = engine::Resources::Load<ks::SceneSettings>("Scenes/" + other.name);
        // Compares the pointers: two sceneries fail if they refer to the same particles object.
        EXPECT_NE(settings->_Particles.get(), theirs->_Particles.get()) << "the same air as " << other.name;
    }
    for (const ks::SceneSettings::Effect& effect : settings->_Effects) {
        ASSERT_TRUE(effect._Effect);
        const auto* animation = effect._Effect->GetComponentInChildren<engine::Animation>(true);
        EXPECT_TRUE(animation && animation->_Clip) << effect._Effect->name();
        EXPECT_GT(effect._MinRepeatTime, 0) << effect._Effect->name();
        // Equal distances pass, and fix the effect at a single distance.
        EXPECT_LE(effect._MinDistance, effect._MaxDistance) << effect._Effect->name();
    }
}

// Runs each test once for every scenery. The list is asked for while gtest registers the tests,
// before any fixture exists, and each scenery's printed form becomes part of the test's name,
// where gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sceneries, Streets, testing::ValuesIn(test::AllSceneries()),
                         testing::PrintToStringParamName());

}  // namespace

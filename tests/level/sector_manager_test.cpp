/*
 * Runs a simulated street and checks what the sector manager places, joins, lights, spawns and
 * takes away around the runner. Most tests keep one order: change the templates and street.data,
 * call street.Start, move with RunTo, RunUntil or Step, then look at the sector under the runner
 * and at the log. Templates are trimmed or spoilt before Start, because the errors about them are
 * expected as soon as it returns. The tests of weighted draws and spawn pools run no street; they
 * give ks::Rand a fixed source, so that each draw has one known result.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <map>
#include <set>

#include "actors/zombie/enemy.h"
#include "core/rand.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/sectors/sector_prepared.h"
#include "level/spawning/pickable.h"
#include "support/services.h"
#include "support/street.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using ks::Side;
using Type = ks::Sector::Type;

// Starts the services and hands back the same harness, so that a member initializer can do both in
// one expression and the services run before the constructor of Street is entered.
test::GameHarness& WithServices(test::GameHarness& game) {
    test::StartServices();
    return game;
}

class SectorStreaming : public testing::Test {
protected:
    // The runner must stand inside a sector here: on the very joint of two sectors, sectorAt can
    // give null. Distances such as 30 * n + 10 keep clear of the joints.
    ks::SectorDesc& current() const { return *engine::Ref<ks::SectorDesc>(street.sectorAt(street.position())); }
    ks::SectorManager& manager() { return street.manager(); }
    // Leaves no junction among the pieces, so the runner goes straight along z and a distance run
    // can be compared with a z coordinate, as the zombie and light probe tests do.
    void OnlyStreets() {
        street.KeepPieces([](const std::string& name) {
            return name == "avenue" || name == "cinema" || name == "railway" || name == "checkpoint";
        });
    }
    // Steering goes off first, so that the street does not pick a way itself and the test decides
    // about the turn. A failed ASSERT_TRUE returns from this helper only; the calling test runs
    // on.
    void RunIntoJunction() {
        street.steers = false;
        ASSERT_TRUE(street.RunUntil([&] { return street.follower.CanTurn_Left(); }, 60));
    }
    int CountPlaced(Type type) const {
        return static_cast<int>(std::ranges::count(street.placed(), type, &ks::Sector::SectorType));
    }
    // The renderer matters for lighting: the probe anchor that the light probe test reads is a
    // member of the renderer, not of the object.
    static GameObject& LitThing(const std::string& name, Vec3 position) {
        GameObject& thing = GameObject::Create(name);
        thing.AddComponent<engine::SpriteRenderer>();
        thing.transform().setPosition(position);
        return thing;
    }

    // Must stay declared before street. Members are built in order of declaration, and the
    // initializer of street uses the harness; in destruction the street goes first, while the
    // harness still exists.
    test::GameHarness game;
    test::Street street{WithServices(game)};
};

TEST_F(SectorStreaming, RunsTenKilometresWithoutAGapOrGrowth) {
    auto& pickup = LitThing("Pickup", {}).AddComponent<ks::Pickable>();
    street.data.bonuses = {{{&pickup}, 2, 0}};
    street.Start();

    // The peaks of the first five kilometres are the measure for the second five. Caches and pools
    // may fill up at the start, but anything that grows with the distance shows as a higher second
    // peak.
    struct Peak {
        int objects = 0;
        std::size_t heap = 0;
    } halves[2];
    std::set<const ks::Sector*> copies;
    // A set keeps each pair of kind and entry side once, however often the street repeats it, so
    // its size tells how many different entries were met.
    std::set<std::pair<Type, Side>> entries;
    std::size_t mostZombies = 0;
    while (street.distance < 10'000) {
        street.RunTo(street.distance + 1);
        ASSERT_FALSE(street.follower.NoWay()) << street.distance;
        // On a joint the exact position may belong to neither neighbour, so a point 1 cm further
        // and one 1 cm back are tried. A real gap fails both.
        ASSERT_TRUE(street.sectorAt(street.position() + Vec3(0.01F)) ||
                    street.sectorAt(street.position() - Vec3(0.01F)))
            << street.distance;
        const ks::SectorDesc* sector = street.sectorAt(street.position());
        if (!sector) continue;  // on the very joint

        const Vec3 direction = street.follower.CurrentDirection();
        // The cross product points sideways, so offAxis is the distance from the sector's middle
        // line. Lanes lie 2 m apart, and std::remainder gives the distance to the nearest multiple
        // of 2: a runner at 1.99 gives -0.01 and passes, one at 1.9 gives -0.1 and fails. On a
        // turn the arc leaves the lanes, so the check is left out there.
        if (!street.follower.OnTurnSegment()) {
            const float offAxis =
                engine::Dot(street.position() - sector->position, engine::Cross(engine::UP, direction));
            ASSERT_NEAR(std::remainder(offAxis, 2), 0, 0.02) << street.distance;
        }
        if (sector->cachedSector) copies.insert(sector->sector);
        entries.emplace(sector->type(),
                        CombineSectorAndPlayerTransform(sector->sectorTransform, sector->playerTransform, Side::Down));
        mostZombies = std::max(mostZombies, street.enemies.Enemies().size());
        // The comparison is the index: false picks the first half and true the second, so exactly
        // 5,000 m still counts for the first.
        Peak& peak = halves[street.distance > 5'000];
        // uordblks is the number of bytes that malloc has handed out and not got back, so freed
        // memory that the allocator keeps does not count as growth.
        peak = {std::max(peak.objects, engine::Scene::objectCount()), std::max(peak.heap, mallinfo2().uordblks)};
    }

    // The slack of 20 objects and 500,000 bytes allows for a different mix of pieces at the moment
    // of the peak. Loss in each sector would add up over five kilometres and go beyond it.
    EXPECT_LE(halves[1].objects, halves[0].objects + 20);
    EXPECT_LE(halves[1].heap, halves[0].heap + 500'000);
    // Copies must be used again: ten kilometres of street may draw on 24 different cached sectors
    // at most.
    EXPECT_LE(copies.size(), 24U);
    EXPECT_EQ(entries.size(), 2U + 2 + 2 + 3 + 4) << "every kind is entered from each of its sides";
    EXPECT_GT(mostZombies, 2U);
    EXPECT_LT(mostZombies, 20U);
    EXPECT_FALSE(game.log().Saw("empty spawn objects pool"));
}

TEST_F(SectorStreaming, JoinsTheFinishAtItsDistanceAndTakesProgressBackOnlyInTheUpdateThatMovesIt) {
    // One request is made in the Start callback and another after Start. The later 300 does not
    // bring the finish nearer: the bounds at the end of the test still put it near 600.
    street.Start([&] { manager().SetShowFinishSectorInMeters(600); });
    manager().SetShowFinishSectorInMeters(300);
    constexpr float DRIFT = 0.001F;  // what the fading correction may lose in a frame
    float progress = 0;
    int dips = 0;
    bool dipped = false;
    ASSERT_TRUE(street.RunUntil(
        [&] {
            // Compares with the highest progress so far, which a dip leaves unchanged. After a
            // peak of 0.5, one call may see 0.45, but the next must be back at 0.499 or more, or
            // two dips stand in a row and the check below fails.
            const bool dipsNow = manager().distanceProgress() < progress - DRIFT;
            EXPECT_FALSE(dipped && dipsNow) << "a dip lasts one update, at " << street.distance;
            dipped = dipsNow;
            dips += dipsNow;
            if (!dipsNow) progress = std::max(progress, manager().distanceProgress());
            for (const ks::Sector* sector : street.placed()) {
                // Junctions must end well before the finish near 600: a placed one whose down
                // point lies at 505 m or more fails.
                if (IsJunction(sector->SectorType())) {
                    EXPECT_LT(sector->sectorDesc()->pointDistances[Side::Down], 505);
                }
            }
            return manager().FinishSector();
        },
        700));
    EXPECT_GT(street.distance, 575);
    EXPECT_LT(street.distance, 626);
    // Since progress keeps the peak and not the last value, a dip in the final update cannot spoil
    // this check.
    EXPECT_GT(progress, 0.93F);
    EXPECT_GT(dips, 0) << "the finish moved on as the street reached it";
}

TEST_F(SectorStreaming, GivesAForcedFinishToTheSideStreetChosenLast) {
    street.Favour("tJunction");
    street.data.disableSectorRotation = true;
    street.Start();
    RunIntoJunction();
    // Without a distance the finish is wanted at once, but at a junction with no side chosen there
    // is no single street to give it to. The count after two more metres must therefore still be
    // 0.
    manager().SetShowFinishSector();
    street.RunTo(street.distance + 2);
    EXPECT_EQ(CountPlaced(Type::Finish), 0);

    // false prepares the left side: a track is joined on to it and its cover is switched off, so
    // the runner can see and enter the street.
    manager().BeginTurn(false);
    street.RunTo(street.distance + 1);
    EXPECT_TRUE(current().levelTrackPoints[Side::Left]->forwardPoint());
    EXPECT_FALSE(current().points[Side::Left]->connectionPoint->_Cover->activeSelf());

    // Choosing again undoes the first choice. The left side loses its track and gets its cover
    // back, and the finish has to come on the right, where the follower then turns.
    manager().BeginTurn(true);
    street.RunTo(street.distance + 1);
    EXPECT_FALSE(current().levelTrackPoints[Side::Left]->forwardPoint());
    EXPECT_TRUE(current().points[Side::Left]->connectionPoint->_Cover->activeSelf());
    ASSERT_TRUE(street.follower.Turn(ks::NextPointSelector::right));
    EXPECT_TRUE(street.RunUntil([&] { return manager().FinishSector(); }, 45));
}

TEST_F(SectorStreaming, CoversAJunctionsOpeningsAgainWhenTheStreetsBeyondAreRemoved) {
    street.Favour("crossroads");
    street.data.disableSectorRotation = true;
    street.Start();
    RunIntoJunction();
    // The reference is held across TurnDone, which is sound only while this junction stays placed;
    // the runner is still on it when the covers are read.
    const ks::SectorDesc& junction = current();
    ASSERT_EQ(junction.type(), Type::Crossroads);
    const auto covered = [&](Side side) { return junction.points[side]->connectionPoint->_Cover->activeSelf(); };
    manager().BeginTurn(false);
    street.RunTo(street.distance + 1);
    ASSERT_FALSE(covered(Side::Up) || covered(Side::Left) || covered(Side::Down));

    // Ending the turn keeps the chosen left street alone. The streets at Up and Down go, and their
    // covers must come back, or the runner would look out of the street into nothing.
    manager().TurnDone();
    street.RunTo(street.distance + 1);
    EXPECT_TRUE(covered(Side::Up));
    EXPECT_TRUE(covered(Side::Down));
    EXPECT_FALSE(covered(Side::Left));
}

TEST_F(SectorStreaming, RestartsWithTheStartsPropsAndTheSamePickupRhythm) {
    auto& pickup = LitThing("Pickup", {}).AddComponent<ks::Pickable>();
    street.data.bonuses = {{{&pickup}, 0, 0}, {{nullptr, &pickup}, 2, 1}};
    OnlyStreets();
    street.Start();
    // The second pass checks the same numbers after Restart, so a pickup counter or a list of
    // props that survives the restart makes it fail.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(current().dynamicObjects.size(), 3U) << "the start's props";
        for (int sector = 0; sector <= 5; ++sector) {
            street.RunTo(30 * static_cast<float>(sector) + 10);
            EXPECT_EQ(manager().currentAutoPickableObjects()->size(), sector % 2 ? 2U : 0U) << sector;
        }
        // The loop above ends in sector 5, an odd one with two pickups, so front() has an element.
        // The Ref turns false once its object is destroyed, which is how the restart is checked.
        const engine::Ref<ks::Pickable> left = manager().currentAutoPickableObjects()->front();
        street.Restart();
        EXPECT_FALSE(left);
        EXPECT_TRUE(street.enemies.Enemies().empty());
    }
}

TEST_F(SectorStreaming, PutsPickupsOnlyOnTheSpotsThatAreThere) {
    auto& pickup = LitThing("Pickup", {}).AddComponent<ks::Pickable>();
    street.data.bonuses = {{{&pickup}, 100, 0}};
    OnlyStreets();
    std::map<std::string, std::size_t> spots;
    for (const char* piece : {"avenue", "cinema", "railway", "checkpoint"}) {
        auto& prepared = *street.root->transform().Find(piece)->GetComponent<ks::Sector>()->PreparedSector();
        // The count is taken before the two null entries go in, one at the front and one at the
        // back. Placed pickups must match this count, so a null spot must neither yield a pickup
        // nor stop the real ones after it.
        spots[piece] = prepared.m_autoPickables.size();
        prepared.m_autoPickables.insert(prepared.m_autoPickables.begin(), nullptr);
        prepared.m_autoPickables.emplace_back(nullptr);
    }
    street.Start();
    std::size_t placed = 0;
    // Begins at 1 because the start sector is not among the four pieces counted in spots.
    for (int sector = 1; sector <= 8; ++sector) {
        street.RunTo(30 * static_cast<float>(sector) + 10);
        const ks::SectorDesc& here = current();
        EXPECT_EQ(here.autoPickables.size(), spots[here.sector->name()]) << here.sector->name();
        placed += here.autoPickables.size();
    }
    // Guards against an empty success: if the pieces had no spots, the comparisons in the loop
    // would all hold with 0 on both sides.
    EXPECT_GT(placed, 0U);
}

TEST_F(SectorStreaming, ThinsZombiesByDensityAndWakesThemInReach) {
    street.Favour("avenue");  // seven points, of which a half is three
    street.data.enemyOverDistance = [](float distance) { return distance < 40 ? 0.5F : 0; };
    street.data.enemyHealthMultiplier = 2;
    OnlyStreets();
    street.Start();

    std::set<ks::Enemy*> woken;
    while (street.distance < 120) {
        street.Step();
        for (ks::Enemy* zombie : street.enemies.Enemies()) {
            // insert reports false for a zombie already known, so the checks below run just once
            // for each, in the step in which it first appears. At that moment it must be
            // interactDistance ahead, give or take half a metre.
            if (!woken.insert(zombie).second) continue;
            EXPECT_NEAR(zombie->Pos().z - street.position().z, street.data.interactDistance, 0.5);
            EXPECT_TRUE(zombie->hasTarget());
        }
    }
    EXPECT_EQ(woken.size(), 4U);
    // Zombies that were passed are switched off and not destroyed, so the pointers gathered on the
    // way can still be read here.
    for (const ks::Enemy* zombie : woken) EXPECT_FALSE(zombie->gameObject().activeInHierarchy());
}

TEST_F(SectorStreaming, KeepsLooseObjectsLitAndClearsThemAwayBehind) {
    OnlyStreets();
    street.Start();
    const engine::Ref<GameObject> decal = &LitThing("Decal", {0, 0, 10}), runner = &LitThing("Runner", {});
    manager().AddLightProbeObject(decal, true);
    // Adding the same object twice is refused with an error.
    manager().AddLightProbeObject(decal, true);
    EXPECT_TRUE(game.log().TakeError("light probe object Decal has been already added to sector"));
    manager().AddLightProbeObject(runner, false);

    // The runner is moved by hand to where the street will be, while the decal stays at 10 m and
    // falls behind.
    runner->transform().setPosition({1, 0, 40});
    street.RunTo(40);
    const engine::Ref<engine::Transform> anchor = runner->GetComponent<engine::Renderer>()->_ProbeAnchor;
    // The anchor has to follow the object and floats 0.3 above it: for a runner at (1, 0, 40) it
    // is expected at (1, 0.3, 40).
    EXPECT_LT(engine::Distance(current().CalculateInstancePos(anchor->position()), {1, 0.3F, 40}), 0.01F);
    EXPECT_FALSE(decal);

    manager().RemoveLightProbeObject(runner);
    // Removal takes the anchor away but leaves the object alone. The decal, added with true, was
    // destroyed once it lay behind.
    EXPECT_TRUE(runner);
    EXPECT_FALSE(anchor);
    manager().RemoveLightProbeObject(runner);
    EXPECT_TRUE(game.log().TakeError("light probe object Runner not found"));
}

TEST_F(SectorStreaming, LeavesOutBrokenTemplatesAndStillRuns) {
    // Two kinds of damage: one template is gone, the other is there but has no point at its upper
    // end. Both must be left out, and the rest must carry the street on for 300 m.
    engine::DestroyNow(&street.root->transform().Find("avenue")->gameObject());
    street.root->transform().Find("cinema")->GetComponent<ks::Sector_Street>()->_Points.Up = {};
    street.Start();
    EXPECT_TRUE(game.log().TakeError("sector avenue not found"));
    EXPECT_TRUE(game.log().TakeError("unable to create sector point "));
    EXPECT_TRUE(game.log().TakeError("up sector point is empty. sector=cinema type=Street"));
    street.RunTo(300);
    EXPECT_FALSE(street.follower.NoWay());
}

/// A way to spoil the start's template, and the errors that the manager logs of it.
struct BrokenStart {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores, as GoogleTest demands.
    std::string name;
    std::function<void(GameObject& start)> spoil;
    std::vector<std::string> errors;

    // GoogleTest finds this by argument-dependent lookup and prints the name; otherwise it would
    // show the raw bytes of the struct.
    friend void PrintTo(const BrokenStart& start, std::ostream* out) { *out << start.name; }
};

// Takes WithParamInterface and not TestWithParam, because SectorStreaming already brings
// testing::Test and a second copy of that base would be ambiguous.
class WithABrokenStart : public SectorStreaming, public testing::WithParamInterface<BrokenStart> {};

TEST_P(WithABrokenStart, DoesNothing) {
    GetParam().spoil(street.root->transform().Find("start")->gameObject());
    street.Start();
    for (const std::string& error : GetParam().errors) EXPECT_TRUE(game.log().TakeError(error)) << error;
    // Without a start sector the manager must stay empty but callable: these queries answer null,
    // and even a valid prefab is not spawned.
    EXPECT_FALSE(manager().CurrentStartPoint());
    EXPECT_FALSE(manager().currentAutoPickableObjects());
    EXPECT_FALSE(manager().Spawn(engine::Resources::Load<GameObject>("Zombies/clerk"), {}, {}));
}

// The cases go one step deeper each time: no object, an object without its Sector component, and a
// sector that cannot be entered. The last logs an error at three levels, from the point up to the
// start sector.
INSTANTIATE_TEST_SUITE_P(
    Starts, WithABrokenStart,
    testing::Values(BrokenStart{"Missing",
                                [](GameObject& start) { engine::DestroyNow(&start); },
                                {"unable to find start sector prefab start"}},
                    BrokenStart{"NoSector",
                                [](GameObject& start) { engine::DestroyNow(start.GetComponent<ks::Sector>()); },
                                {"start sector is not of Sector type"}},
                    BrokenStart{"NoWayIn",
                                [](GameObject& start) { start.GetComponent<ks::Sector_Street>()->_Points.Down = {}; },
                                {"unable to create sector point ", "sector start has no down point",
                                 "unable to create start sector start"}}),
    [](const testing::TestParamInfo<BrokenStart>& info) { return info.param.name; });

TEST_F(SectorStreaming, DrawsByWeightAndRepeatsATemplateOnlyWhenItMust) {
    street.KeepPieces([](const std::string& name) {
        return name == "avenue" || name == "cinema" || name == "tJunction" || name == "crossroads";
    });
    ks::SectorContainer& container = *street.container;
    container._StreetSectors[0]._Weight = 3;
    for (auto* entry : {&container._StreetSectors[1]._Weight, &container._CrossroadsSectors[0]._Weight,
                        &container._T_JunctionSectors[0]._Weight})
        *entry = 1;
    ks::SectorsCache cache;
    cache.CacheSectors(ks::Sectors(container, *street.root));
    const auto draw = [&](ks::SectorsCache& from, float value, const std::vector<int>& recent, bool junctions) {
        // The source keeps its own copy of value and stays set after the draw, so later draws use
        // it until another one is set.
        ks::Rand::SetSource([=] { return value; });
        return from.Draw(recent, junctions)->sector->name();
    };
    // Two copies of each template: 6 of 8 for the avenue, or of 12 with the junctions, which are drawn crossroads
    // first although T-junctions are copied first.
    EXPECT_EQ(draw(cache, 0.74F, {}, false), "avenue");
    EXPECT_EQ(draw(cache, 0.76F, {}, false), "cinema");
    EXPECT_EQ(draw(cache, 0.75F, {}, true), "crossroads");
    EXPECT_EQ(draw(cache, 0.9F, {}, true), "tJunction");
    // The first argument lists template indices to avoid. With 0 barred, the value 0 falls on the
    // cinema; with 0 and 1 barred no street is left, so the list gives way and the avenue comes
    // again.
    EXPECT_EQ(draw(cache, 0, {0}, false), "cinema");
    EXPECT_EQ(draw(cache, 0, {0, 1}, false), "avenue");
    while (ks::CachedSector* copy = cache.Draw({}, true)) copy->inUse = true;
    // The loop above takes copies until Draw gives null. The finish must still be free then, since
    // it is not part of the draw.
    EXPECT_FALSE(cache.finish()->inUse);

    // With the cinema at -3 the shares are 6, 2 and 2 of 10, so the avenue ends at 0.6, the
    // crossroads at 0.8 and the T-junction at 1. Hence 0.65 and 0.9 meet the two junctions.
    container._StreetSectors[1]._Weight = -3;
    ks::SectorsCache negative;
    negative.CacheSectors(ks::Sectors(container, *street.root));
    EXPECT_EQ(draw(negative, 0.65F, {}, true), "crossroads") << "a negative weight takes no share from the others";
    EXPECT_EQ(draw(negative, 0.9F, {}, true), "tJunction");
}

/// A scenery, and one of the containers that levels name.
using SceneryAndPieces = std::tuple<test::Scenery, std::string>;

class EveryScenery : public testing::TestWithParam<SceneryAndPieces> {
protected:
    test::GameHarness game;
    // Relies on the same order of members as the other fixture, and picks the scenery from the
    // first half of the parameter.
    test::Street street{WithServices(game), std::get<0>(GetParam())};
};

TEST_P(EveryScenery, StreamsWithoutAGapToItsFinish) {
    const auto& [scenery, pieces] = GetParam();
    // Makes an instance of the loaded container and sets it both on the street and in its data
    // before Start, so that the two agree.
    street.container =
        &engine::Instantiate(*engine::Resources::Load<ks::SectorContainer>("Sectors/" + scenery.name + "/" + pieces));
    street.data.sectorContainer = street.container;
    street.data.disableSectorRotation = scenery.name == "Roofs" || scenery.name == "Tutorial";  // as their levels do
    street.Start([&] { street.manager().SetShowFinishSectorInMeters(1500); });
    ASSERT_TRUE(street.RunUntil(
        [&] {
            // The checks in here are EXPECT and not ASSERT, since a fatal assertion returns
            // without a value and this lambda must return one.
            EXPECT_FALSE(street.follower.NoWay()) << street.distance;
            EXPECT_TRUE(street.sectorAt(street.position() + Vec3(0.01F)) ||
                        street.sectorAt(street.position() - Vec3(0.01F)))
                << street.distance;
            return street.manager().FinishSector();
        },
        1700));
    EXPECT_GT(street.distance, 1450);
}

INSTANTIATE_TEST_SUITE_P(Sceneries, EveryScenery,
                         testing::Combine(testing::ValuesIn(test::AllSceneries()),
                                          testing::Values("all", "noJunctions")),
                         [](const testing::TestParamInfo<SceneryAndPieces>& info) {
                             // Gives names such as Roofs_all, so a failure tells the scenery and
                             // the container.
                             return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
                         });

TEST(SpawnPools, DrawByChanceAndFallBackOnTheNextWhileAPoolIsEmpty) {
    test::GameHarness game;
    ks::SectorManager spawner;
    GameObject& often = GameObject::Create("Often");
    GameObject& seldom = GameObject::Create("Seldom");
    for (GameObject* thing : {&often, &seldom}) thing->AddComponent<engine::SpriteRenderer>();
    ks::Respawn::Objects list{{&often, 3}, {nullptr, 5}, {&seldom, 1}, {&often, 0}};
    ks::Respawn::Prepare(list);
    // Prepare turns weights into running sums of chances. The entry without an object is left out,
    // so the total is 3 + 1 = 4: the first ends at 3 / 4 = 0.75 and the last at 1.
    EXPECT_FLOAT_EQ(list[0].scaledWeight, 0.75F);
    EXPECT_FLOAT_EQ(list[2].scaledWeight, 1);
    EXPECT_FALSE(list[3]._Object) << "no weight, no object";
    ks::Respawn::Objects twelve(12, {&often, 1});
    ks::Respawn::Prepare(twelve);
    EXPECT_EQ(twelve.back().scaledWeight, 1) << "summed chances would end short of 1, and a draw there find nothing";

    ks::SectorRespawnCollector collector;
    collector.AddRespawn(list);  // one of each, rounded up
    ks::RespawnManager pools;
    pools.AddSector(collector);
    pools.CacheObjects(2, 4, spawner);
    EXPECT_TRUE(game.log().Saw("respawn objects cache: prefabs:2 total objects:2"));

    // 0.5 lies below 0.75, so each draw from the list picks Often. Its pool holds one object, so
    // the second draw falls through to Seldom, and the third finds both empty, gives null and logs
    // it.
    ks::Rand::SetSource([] { return 0.5F; });
    const auto first = pools.Spawn(list, {1, 0, 2}, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectTransform->name(), "Often");
    EXPECT_TRUE(first->objectTransform->gameObject().activeSelf());
    EXPECT_EQ(first->objectTransform->position(), Vec3(1, 0, 2));
    const auto second = pools.Spawn(list, {}, {});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->objectTransform->name(), "Seldom");
    EXPECT_FALSE(pools.Spawn(list, {}, {}));
    EXPECT_TRUE(game.log().Saw("empty spawn objects pool"));
    EXPECT_FALSE(pools.Spawn(&often, {}, {})) << "an empty pool, and no word of it";

    // Given back, the one object of Often is free again, and the next draw must hand out the same
    // object and not a new one. An object that did not come from these pools is refused with an
    // error.
    pools.Inspawn(first);
    EXPECT_EQ(pools.Spawn(list, {}, {}), first);
    pools.Inspawn(ks::DynamicObject::Create(&often, ks::DynamicObject::Type::Spawned, nullptr));
    EXPECT_TRUE(game.log().TakeError("unknown spawned object"));
}

TEST(SpawnPools, HoldEnoughForTheNeediestStreet) {
    // For two streets the pool covers the two largest needs: 5 + 3 = 8, and 6 + 7 = 13 below. With
    // false as the last argument the same needs get 8, which is 4 for each of the two.
    EXPECT_EQ(ks::RespawnManager::PoolSize({2, 3, 5}, 2, 4, true), 8);
    EXPECT_EQ(ks::RespawnManager::PoolSize({6, 7}, 2, 4, true), 13);
    EXPECT_EQ(ks::RespawnManager::PoolSize({6, 7}, 2, 4, false), 8);
    EXPECT_EQ(ks::RespawnManager::PoolSize({1, 2, 3, 4, 5}, 8, 4, true), 28);
}

}  // namespace

/*
 * Pins down the edge cases of the small helpers: random numbers, tweens, posted actions,
 * identifiers, URL escaping, layers, child searches and bounds. Each test stands alone, and just
 * the layer test builds a GameHarness. Those that need chance to be predictable replace the static
 * source of Rand and must clear it again before they end. One-line operations share a table whose
 * rows pair a callable with the text it should give.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/component_accessor.h"
#include "core/constants.h"
#include "core/layers.h"
#include "core/prefab_uid.h"
#include "core/rand.h"
#include "core/render/bounds.h"
#include "core/thread_helper.h"
#include "core/tweens.h"
#include "core/uid.h"
#include "core/url.h"
#include "support/game_harness.h"
#include "support/log_watch.h"

namespace ks {
namespace {

using engine::GameObject;
using engine::Vec3;

// The upper bound is excluded, so one candidate, none, or a reversed range answers the lower bound
// without using up a draw. The counter proves that no draw was taken.
TEST(Rand, StaysInRangeAndDrawsOnlyWhenThereIsAChoice) {
    int draws = 0;
    float draw = 1;
    Rand::SetSource([&] { return ++draws, draw; });
    EXPECT_EQ(Rand::Random(1) + Rand::Random(-5), 0);
    EXPECT_EQ(Rand::Random(3, 4), 3);
    EXPECT_EQ(Rand::Random(7, 3), 7);
    EXPECT_EQ(draws, 0);

    // A draw of exactly 1 would land on the excluded bound, and the expected values are those of a
    // remainder: 2 mod 2 is 0, while INT32_MAX becomes 2^31 as a float, which leaves 1 when
    // divided by INT32_MAX.
    EXPECT_EQ(Rand::Random(2), 0);
    EXPECT_EQ(Rand::Random(INT32_MAX), 1);
    draw = 0.95f;
    // 0.95 of the four values from 3 to 6 is 3.8, cut to 3 and added to 3.
    EXPECT_EQ(Rand::Random(3, 7), 6);

    draws = 0;
    draw = 0.5f;
    // One draw serves five characters, so seven take two draws and the second group is cut short:
    // QAAAA, then QA.
    EXPECT_EQ(Rand::RandomString(7), "QAAAAQA");
    EXPECT_EQ(draws, 2);
    // The source refers to locals of this test, so it has to be removed before they go.
    Rand::SetSource({});
}

// Ten units at a speed of 5 take two seconds, hence 2.5 for each half second. Updates after the
// arrival neither overshoot nor clear OnEnd. A target set with speed 0 is not approached however
// long the update, while Reset with no duration is at its end at once.
TEST(Tweens, AFloatArrivesExactly) {
    LerpFloat tween;
    tween.ResetSpeed(0, 10, 5);
    for (const float expected : {2.5f, 5.0f, 7.5f, 10.0f, 10.0f}) {
        tween.Update(0.5f);
        EXPECT_EQ(tween.Value(), expected);
        EXPECT_EQ(tween.OnEnd(), expected == 10);
    }
    tween.SetTo(0, 0);
    tween.Update(100);
    EXPECT_EQ(tween.Value(), 10);
    EXPECT_FALSE(tween.OnEnd());
    tween.Reset(1, 2, 0);
    EXPECT_EQ(tween.Value(), 2);
}

// With no duration the vector reports its end but keeps the start value, while the rotation
// behaves as if given one second, reaching 45 of 90 degrees in half of it. Code that shares the
// two must allow for that.
TEST(Tweens, VectorsAndRotationsTreatNoDurationDifferently) {
    LerpVector3 move;
    move.Reset(engine::UP, engine::RIGHT, 0);
    move.Update(1);
    EXPECT_TRUE(move.OnEnd());
    EXPECT_EQ(move.Value(), engine::UP);

    SlerpQuaternion turn;
    turn.Reset({}, engine::Euler(0, 90, 0), 0);
    turn.Update(0.5f);
    EXPECT_NEAR(engine::Angle({}, turn.Value()), 45, 0.1);
    // The new turn starts from the present 45 degrees, so 90 degrees at 45 a second take two
    // seconds: 1.99 s is short of it and 2.01 s is past.
    turn.SetTo(engine::Euler(0, 135, 0), 45);
    turn.Update(1.99f);
    EXPECT_FALSE(turn.OnEnd());
    turn.Update(0.02f);
    EXPECT_TRUE(turn.OnEnd());
}

// Run handles the actions posted before it began. One posted by a running action stays for the
// next Run, so an action that keeps posting itself cannot hold up a frame. A null action is
// skipped.
TEST(ThreadHelper, WhatAnActionPostsWaitsForTheNextFrame) {
    using bmor::utils::ThreadHelper;
    std::string order;
    ThreadHelper::RunOnGameThread([&] {
        order += 'a';
        ThreadHelper::RunOnGameThread([&] { order += 'c'; });
    });
    ThreadHelper::RunOnGameThread(nullptr);
    ThreadHelper::RunOnGameThread([&] { order += 'b'; });
    ThreadHelper::Run();
    EXPECT_EQ(order, "ab");
    ThreadHelper::Run();
    EXPECT_EQ(order, "abc");
}

TEST(SmallOperations, DoWhatTheirNamesSay) {
    using bmor::utils::ThreadHelper;
    const test::LogWatch log;  // a template given its identifier before it wakes logs nothing
    const UID uid(1, 255, -1, 0);
    // Each row yields text, so results of different types can share one comparison, and the
    // operation's name tells which row failed.
    const struct {
        const char* operation;
        std::function<std::string()> run;
        std::string expected;
    } cases[] = {
        {"ThreadHelper.RunOnUIThread",
         [] {
             std::string ran;
             ThreadHelper::RunOnUIThread([&] { ran += "at once"; });
             ThreadHelper::RunOnUIThread(nullptr);
             return ran;
         },
         "at once"},
        {"UID.SetEmpty",
         [emptied = uid]() mutable {
             // The lambda owns a copy of the identifier and is mutable so that it may clear it;
             // the other rows keep the original.
             emptied.SetEmpty();
             return fmt::format("{} {}", emptied.GetAsString(), emptied == UID::EMPTY && !emptied);
         },
         "00000000.00000000.00000000.00000000 true"},
        {"UID.GetIDS", [uid] { return fmt::format("{}", fmt::join(uid.GetIDS(), " ")); }, "1 255 -1 0"},
        {"PrefabUID.Editor_SetUID",
         [uid] {
             GameObject& item = GameObject::Create("item");
             // The object is inactive while the component is added, which puts off its waking
             // until the identifier is set. Clearing it later must empty both m_ids and the
             // identifier read from it.
             item.SetActive(false);
             auto& prefab = item.AddComponent<PrefabUID>();
             prefab.Editor_SetUID(uid);
             item.SetActive(true);
             const std::string given = prefab.prefabUID().GetAsString();
             prefab.Editor_SetUID(std::nullopt);
             return fmt::format("{} {} {}", given, prefab.m_ids.has_value(), static_cast<bool>(prefab.prefabUID()));
         },
         "00000001.000000ff.ffffffff.00000000 false false"},
        {"Rand.Random_2S",
         [] {
             // Random_2S spreads a draw over both signs, from -4 to 4: 0 gives -4, 0.75 gives -4 +
             // 0.75 * 8 = 2, and 1 gives 4.
             std::vector<float> draws{0, 0.75F, 1};
             Rand::SetSource([&, next = 0]() mutable { return draws[next++]; });
             const std::vector<float> drawn{Rand::Random_2S(4), Rand::Random_2S(4), Rand::Random_2S(4)};  // in order
             Rand::SetSource({});
             return fmt::format("{}", fmt::join(drawn, " "));
         },
         "-4 2 4"},
    };
    for (const auto& [operation, run, expected] : cases) EXPECT_EQ(run(), expected) << operation;
}

// A space becomes %20 and not a plus, and a real plus is escaped, so neither can be taken for the
// other. The accented letter is two bytes in UTF-8 and gives two escapes. In the mail link the &
// before body stays bare, since it separates the fields.
TEST(Url, EscapesEverythingThatCouldEndAField) {
    EXPECT_EQ(bmor::Url::EscapeURL("a b+c&d=é"), "a%20b%2bc%26d%3d%c3%a9");
    EXPECT_THAT(Constants::inviteFriends_emailURL(),
                ::testing::StartsWith("mailto:?subject=Try%20to%20survive!&body="));
}

// The tag alone is not enough, and a null object is simply no finish.
TEST(Layers, ATriggerNeedsBothTheLayerAndTheTag) {
    test::GameHarness game;
    Layers::Init();
    GameObject& trigger = GameObject::Create("trigger");
    trigger.setTag("finish");
    EXPECT_FALSE(Layers::IsFinish(&trigger) || Layers::IsFinish(nullptr));
    trigger.setLayer(Layers::playerTrigger());
    EXPECT_TRUE(Layers::IsFinish(&trigger));

    EXPECT_EQ(Layers::gui(4) + Layers::gui(-1), 0);
    EXPECT_TRUE(Layers::enemyCollisions().Has(Layers::environment()));
    EXPECT_FALSE(Layers::enemyCollisions().Has(Layers::playerTrigger()));
}

// The overload for a GameObject includes the object itself but passes over inactive children; the
// one for a Transform does the reverse. Changing the argument's type therefore silently changes
// what is found.
TEST(ComponentAccessor, TheTwoNameSearchesDifferOnSelfAndInactiveChildren) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = GameObject::Create("hidden", &root.transform());
    hidden.SetActive(false);
    EXPECT_EQ(ComponentAccessor::GetChildByName("root", &root), &root);
    EXPECT_EQ(ComponentAccessor::GetChildByName("hidden", &root), nullptr);
    EXPECT_EQ(ComponentAccessor::GetChildByName("root", &root.transform()), nullptr);
    EXPECT_EQ(ComponentAccessor::GetChildByName("hidden", &root.transform()), &hidden.transform());
}

// Equal boxes contain each other, so touching sides count as inside, and sticking out along y
// alone is enough to fail.
TEST(Bounds, MeasuresToTheNearestCorner) {
    const engine::Bounds box{Vec3(0), Vec3(1)};
    EXPECT_TRUE(utils::Bounds::Contains(box, box));
    EXPECT_FALSE(utils::Bounds::Contains(box, {Vec3(0), Vec3(1, 2, 1)}));
    EXPECT_EQ(utils::Bounds::SqrDistance(box, {Vec3(0.5f), Vec3(9)}), 0);
    // Corner -2 lies 2 away from the box on every axis and corner 4 lies 3 away. The nearer gives
    // 3 * 2 * 2 = 12, although this second box encloses the first.
    EXPECT_EQ(utils::Bounds::SqrDistance(box, {Vec3(-2), Vec3(4)}), 12);
}

}  // namespace
}  // namespace ks

#include <gmock/gmock.h>

#include "core/component_accessor.h"
#include "core/constants.h"
#include "core/layers.h"
#include "core/rand.h"
#include "core/render/bounds.h"
#include "core/thread_helper.h"
#include "core/tweens.h"
#include "core/url.h"
#include "support/game_harness.h"

namespace ks {
namespace {

using engine::GameObject;
using engine::Vec3;

TEST(Rand, StaysInRangeAndDrawsOnlyWhenThereIsAChoice) {
    int draws = 0;
    float draw = 1;
    Rand::SetSource([&] { return ++draws, draw; });
    EXPECT_EQ(Rand::Random(1) + Rand::Random(-5), 0);
    EXPECT_EQ(Rand::Random(3, 4), 3);
    EXPECT_EQ(Rand::Random(7, 3), 7);
    EXPECT_EQ(draws, 0);

    EXPECT_EQ(Rand::Random(2), 0);
    EXPECT_EQ(Rand::Random(INT32_MAX), 1);
    draw = 0.95f;
    EXPECT_EQ(Rand::Random(3, 7), 6);

    draws = 0;
    draw = 0.5f;
    EXPECT_EQ(Rand::RandomString(7), "QAAAAQA");
    EXPECT_EQ(draws, 2);
    Rand::SetSource({});
}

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
    turn.SetTo(engine::Euler(0, 135, 0), 45);
    turn.Update(1.99f);
    EXPECT_FALSE(turn.OnEnd());
    turn.Update(0.02f);
    EXPECT_TRUE(turn.OnEnd());
}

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

TEST(Url, EscapesEverythingThatCouldEndAField) {
    EXPECT_EQ(bmor::Url::EscapeURL("a b+c&d=é"), "a%20b%2bc%26d%3d%c3%a9");
    EXPECT_THAT(Constants::inviteFriends_emailURL(),
                ::testing::StartsWith("mailto:?subject=Try%20to%20survive!&body="));
}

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

TEST(ComponentAccessor, TheTwoNameSearchesDifferOnSelfAndInactiveChildren) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = GameObject::Create("hidden", &root.transform());
    hidden.SetActive(false);
    EXPECT_EQ(ComponentAccessor::GetChildByName("root", &root), &root);
    EXPECT_EQ(ComponentAccessor::GetChildByName("hidden", &root), nullptr);
    EXPECT_EQ(ComponentAccessor::GetChildByName("root", &root.transform()), nullptr);
    EXPECT_EQ(ComponentAccessor::GetChildByName("hidden", &root.transform()), &hidden.transform());
}

TEST(Bounds, MeasuresToTheNearestCorner) {
    const engine::Bounds box{Vec3(0), Vec3(1)};
    EXPECT_TRUE(utils::Bounds::Contains(box, box));
    EXPECT_FALSE(utils::Bounds::Contains(box, {Vec3(0), Vec3(1, 2, 1)}));
    EXPECT_EQ(utils::Bounds::SqrDistance(box, {Vec3(0.5f), Vec3(9)}), 0);
    EXPECT_EQ(utils::Bounds::SqrDistance(box, {Vec3(-2), Vec3(4)}), 12);
}

}  // namespace
}  // namespace ks

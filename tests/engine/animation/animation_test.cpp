/*
 * Covers how animation states are blended, faded, wrapped, synchronised and turned into events.
 * The first two tests feed BlendInfluences directly; the others build a figure of two bones and
 * drive it through Animation, either with Advance and Sample by hand or by letting the harness run
 * frames. Clips are straight slides along x, so weights and times can be read off the hip
 * position. States are kept by reference after Add, because a test changes or reads them while
 * they play.
 */
#include "engine/animation/animation.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "support/game_harness.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Animation::Stopping;

constexpr float CLOSE = 1e-4F;

// Sits on the same object as the Animation, where it receives the events and keeps them in the
// order of arrival.
struct EventLog : Component {
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view event) override { heard.emplace_back(event); }
};

/// Two bones, and clips that slide both along x, which makes every blend a plain number.
class AnimationTest : public testing::Test {
protected:
    AnimationState& Add(const std::string& name, float from, float to, int layer = 0, WrapMode mode = WrapMode::Loop,
                        float length = 1) {
        std::vector<AnimationTrack> tracks;
        // Paths are relative to the figure. Both bones get the same slide, each in its parent's
        // space, so hipsX and chestX differ just when a state reaches one of them and not the
        // other.
        for (const char* path : {"Hips", "Hips/Chest"}) {
            tracks.push_back({path, Channel::Position, {0, length}, {{from, 0, 0, 0}, {to, 0, 0, 0}}});
        }
        AnimationState& state =
            animation.AddClip(*clips.emplace_back(std::make_unique<AnimationClip>(tracks, length)), name);
        state.layer = layer;
        state.wrapMode = mode;
        return state;
    }

    float hipsX() const { return hips.localPosition().x; }
    float chestX() const { return chest.localPosition().x; }

    // Clips are held by pointer so that the references given to the animation survive the growth
    // of the vector. Declared before the harness, they are also destroyed after it.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    test::GameHarness game;
    GameObject& figure = GameObject::Create("Figure");
    Transform& hips = GameObject::Create("Hips", &figure.transform()).transform();
    Transform& chest = GameObject::Create("Chest", &hips).transform();
    Animation& animation = figure.AddComponent<Animation>();
    std::vector<std::string>& heard = figure.AddComponent<EventLog>().heard;
};

// A layer is averaged by its own weights and then takes its share of what the layers above have
// left. Mixing 0 and 8 at weights 1 and 3 gives 24/4 = 6, and a quarter of 2 over three quarters
// of 10 gives 8. Additive values are scaled and added to the result below, as in 10 + 0.5 * 1. The
// base of 100 shows up when nothing but additive values are present.
TEST(PoseBlending, LayersShareThePoseFromTheTopDown) {
    const auto at = [](float x, float weight, int layer, bool additive = false) {
        return Influence{{x, 0, 0, 0}, weight, layer, additive};
    };
    const struct {
        const char* what;
        std::vector<Influence> influences;
        float expected;
    } cases[] = {
        {"a lone weak clip counts in full", {at(4, 0.2F, 0)}, 4},
        {"one layer mixes by weight", {at(0, 1, 0), at(8, 3, 0)}, 6},
        {"a full layer hides those below", {at(2, 1, 5), at(8, 1, 0)}, 2},
        {"a partial layer leaves the rest", {at(2, 0.25F, 5), at(10, 1, 0)}, 8},
        {"additive goes on top", {at(1, 0.5F, 2, true), at(10, 1, 0)}, 10.5F},
        {"a higher layer overrides additive", {at(2, 1, 8), at(1, 1, 6, true), at(10, 1, 0)}, 2},
        {"additive alone adds to the base", {at(1, 1, 2, true)}, 101},
    };
    for (const auto& [what, influences, expected] : cases) {
        Vec4 base(100, 0, 0, 0);
        EXPECT_NEAR(BlendInfluences(Channel::Position, influences, base).x, expected, CLOSE) << what;
    }
}

TEST(PoseBlending, RotationsTakeTheShortWayAndAddInTheBonesOwnSpace) {
    const auto turn = [](float pitch, float yaw) { return ToChannelValue(Euler(pitch, yaw, 0)); };
    Vec4 base;
    // Halfway from 350 to 30 degrees is 10 by the short way; averaging the bare numbers would give
    // 190.
    const Influence across[] = {{turn(0, 350), 0.5F}, {turn(0, 30), 0.5F}};
    EXPECT_NEAR(EulerAngles(ToRotation(BlendInfluences(Channel::Rotation, across, base))).y, 10, 0.01);

    // The difference of 30 degrees in pitch is applied after the bone's own yaw of 90. Added in
    // the parent's space instead, it would come out as a roll.
    const Influence nod[] = {{Difference(Channel::Rotation, turn(10, 0), turn(40, 0)), 1, 1, true}, {turn(0, 90)}};
    EXPECT_LT(Angle(ToRotation(BlendInfluences(Channel::Rotation, nod, base)), Euler(30, 90, 0)), 0.1);
}

// Rivals are the states on the same layer: idle stops once walk has full weight, while flinch on
// layer 2 plays on. With All, the fade to death ends the states of the other layers too.
TEST_F(AnimationTest, ACrossFadePlaysAtOnceAndStopsOnlyItsRivals) {
    Add("idle", 0, 0);
    const AnimationState& walk = Add("walk", 10, 10);
    Add("flinch", 0, 0, 2).additive = true;
    Add("death", 20, 20, 3);
    animation.Play("idle");
    animation.Play("flinch");

    animation.CrossFade("walk", 0.4F);
    EXPECT_TRUE(animation.IsPlaying("walk"));
    animation.Advance(0.1F);
    // A quarter of the 0.4 s fade is over, so walk supplies a quarter of its 10.
    EXPECT_NEAR(hipsX(), 2.5, CLOSE);
    animation.Advance(0.35F);
    EXPECT_EQ(walk.weight, 1);
    EXPECT_FALSE(animation.IsPlaying("idle"));
    EXPECT_TRUE(animation.IsPlaying("flinch"));

    animation.Play("walk");
    EXPECT_NEAR(walk.time, 0.45, CLOSE) << "playing again must not rewind";

    animation.CrossFade("death", 0.2F, All);
    animation.Advance(0.1F);
    // Death has half its weight on the top layer and leaves the other half to walk: 20 * 0.5 + 10
    // * 0.5 = 15.
    EXPECT_NEAR(hipsX(), 15, CLOSE);
    animation.Advance(0.11F);
    EXPECT_FALSE(animation.IsPlaying("walk") || animation.IsPlaying("flinch"));
}

// Blend moves a weight and stops nothing, unlike a cross-fade. The jump lasts 1 s, so after 0.2 s
// it has not ended by itself either; it merely stops contributing and the run shows through.
TEST_F(AnimationTest, BlendingToNothingLeavesTheStateEnabled) {
    Add("run", 0, 0);
    const AnimationState& jump = Add("jump", 8, 8, 1, WrapMode::Once);
    animation.Play("run");
    animation.Play("jump");
    animation.Blend("jump", 0, 0.1F);
    animation.Advance(0.2F);
    EXPECT_TRUE(jump.enabled);
    EXPECT_EQ(jump.weight, 0);
    EXPECT_EQ(hipsX(), 0);
}

// The steps pass the end between 0.9 and 1.2. The state must pose its last frame before it stops
// and rewinds, or the hips would stay at 0.9 * 6 = 5.4.
TEST_F(AnimationTest, AClipPlayedOnceLeavesItsLastFrame) {
    const AnimationState& death = Add("death", 0, 6, 0, WrapMode::Once);
    animation.Play("death");
    for (int step = 0; step < 5; ++step) animation.Advance(0.3F);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(death.time, 0);
    EXPECT_EQ(hipsX(), 6);
}

// Reload has the higher layer and would take both bones. Its mixing root confines it to the chest,
// and the hips fall through to the run. Sample poses the figure without moving time.
TEST_F(AnimationTest, AMixingRootLimitsAStateToItsBones) {
    Add("run", 1, 1);
    Add("reload", 5, 5, 4).SetMixingRoot(chest);
    animation.Play("run");
    animation.Play("reload");
    animation.Sample();
    EXPECT_EQ(hipsX(), 1);
    EXPECT_EQ(chestX(), 5);
}

// The clip runs from 3 to 7, so relative to its first frame it adds 0 to 4, and the hips go to
// 102, 104 and back to 100. Each place is held for three frames: adding to the previous frame's
// pose in place of the original one would grow with every frame.
TEST_F(AnimationTest, AnAdditiveStatePosedByHandIsRelativeToItsFirstFrameAndNeverPilesUp) {
    hips.setLocalPosition({100, 0, 0});
    AnimationState& aim = Add("aim", 3, 7, 6);
    aim.additive = true;
    aim.speed = 0;
    animation.Play("aim");
    for (const float place : {0.5F, 1.0F, 0.0F}) {
        aim.setNormalizedTime(place);
        game.Step(3);
        EXPECT_NEAR(hipsX(), 100 + 4 * place, CLOSE);
    }
}

TEST_F(AnimationTest, SyncedLoopsOfDifferentLengthsKeepInStep) {
    const AnimationState& run = Add("run", 0, 1);
    const AnimationState& jog = Add("jog", 0, 1, 0, WrapMode::Loop, 2);
    animation.Play("run");
    animation.Advance(0.3F);
    animation.CrossFade("jog", 1);
    animation.SyncLayer(0);
    // SyncLayer gives the newcomer the share of the loop the run has reached, 0.3, which is 0.6 s
    // into the longer clip.
    EXPECT_NEAR(jog.normalizedTime(), 0.3, CLOSE);
    animation.Advance(0.5F);
    // Half a second into a fade of one second both weigh 0.5. The common pace is the weighted mean
    // of 1 and 0.5 loops a second, 0.75, so both reach 0.675.
    EXPECT_NEAR(run.normalizedTime(), 0.3 + 0.5 * 0.75, CLOSE);
    EXPECT_NEAR(jog.normalizedTime(), run.normalizedTime(), CLOSE);
}

// The events are added with the later one first and must still be heard in order of time. Setting
// the time by hand passes over events silently. A clamped state stays enabled at its end without
// firing again, until it is rewound; then one long step has to deliver both events.
TEST_F(AnimationTest, AnEventAtTheEndOfAClampedClipFiresOnceForEachRewind) {
    AnimationState& attack = Add("attack", 0, 1, 0, WrapMode::ClampForever);
    clips.back()->AddEvent(1, "finished");
    clips.back()->AddEvent(0.5F, "hit");
    animation.Play("attack");

    attack.time = 1;
    animation.Sample();
    EXPECT_THAT(heard, IsEmpty());

    attack.time = 0;
    game.Wait(3);
    EXPECT_THAT(heard, ElementsAre("hit", "finished"));
    EXPECT_TRUE(animation.IsPlaying("attack"));

    attack.time = 0;
    animation.Advance(2);
    EXPECT_THAT(heard, ElementsAre("hit", "finished", "hit", "finished"));
}

// In 2.5 s the event at 0 comes due at 0, 1 and 2 s. It was added to the state and not to the
// clip, so the second state made from the same clip stays silent. Playing that one stops the walk,
// which would otherwise add to the count.
TEST_F(AnimationTest, ALoopFiresEachRoundAndAStatesOwnEventsStayItsOwn) {
    Add("walk", 0, 1).AddEvent(0, "step");
    animation.AddClip(*clips.back(), "other");
    animation.Play("walk");
    for (int step = 0; step < 10; ++step) animation.Advance(0.25F);
    EXPECT_EQ(heard.size(), 3U);
    animation.Play("other");
    game.Wait(2);
    EXPECT_EQ(heard.size(), 3U);
}

// Real 1.5 s at a quarter of the speed is 0.375 s of the clip, short of the events at 0.5 s. The
// next half second passes them. Both are due in the same step and the first destroys the figure,
// so delivery has to cope with its own component vanishing. From then on the fixture's references
// to the figure must not be used.
TEST_F(AnimationTest, ItFollowsTheTimeScaleAndSurvivesAnEventThatDestroysIt) {
    struct Destroyer : Component {
        void OnAnimationEvent(std::string_view) override { DestroyNow(&gameObject()); }
    };
    figure.AddComponent<Destroyer>();
    const Ref<GameObject> watched = &figure;
    AnimationState& fall = Add("fall", 0, 1);
    fall.AddEvent(0.5F, "first");
    fall.AddEvent(0.5F, "second");
    animation.Play("fall");

    Time::setTimeScale(0.25F);
    game.Wait(1.5);
    EXPECT_TRUE(watched);
    Time::setTimeScale(1);
    game.Wait(0.5);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace engine

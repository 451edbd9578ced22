/*
 * Plays the tutorial through touches or keys and follows it through the HUD. RunToNextLesson steps
 * the game, dodging and shooting by itself, until a lesson waits for a gesture, and AnswerLesson
 * picks the gesture from the lesson's state. RunToLesson and PlayTutorial alternate the two.
 * LaunchToTutorial has to come first, and tutorial() is asked anew at each use because the HUD can
 * go away between frames.
 */
#include "support/tutorial.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "actors/combat/player_attack.h"
#include "core/app.h"
#include "core/loading/faded_overlay.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "hud/hud_events.h"
#include "hud/swipe/hud_swipe.h"
#include "support/interface.h"
#include "support/run.h"

namespace test {
namespace {

using enum hud::Tutorial::State;

// Each act steps the game at least once, so this bounds the wait if the run gets stuck.
constexpr int MAX_ACTS_BETWEEN_LESSONS = 3000;

// The ray follows the track's direction, not the way the runner's model faces.
bool Blocked(float height, float distance) {
    const engine::Ray ahead{runner().transform().position() + engine::UP * height,
                            runner().Motor().TrackFollower().CurrentDirection()};
    return engine::Physics::Raycast(ahead, distance, runner().playerColliderMask()).has_value();
}

/// One small act on a stretch where the player is on their own; elsewhere it only lets a frame pass.
void FendForOneself(GameHarness& game, Hands hands) {
    const bool keys = hands == Hands::Keys;
    const ks::TrackFollower& track = runner().Motor().TrackFollower();
    // No footwork during a turn, a line switch or where a turn is open, so a dodge does not mix
    // with those moves.
    const bool footwork = tutorial()->state() == WaitForTurn && !runner().Motor().OnTurn() && !track.OnLineSwitch() &&
                          !track.CanTurn_Left() && !track.CanTurn_Right();
    // The high ray goes first, to tell what must be passed from what can be jumped. An obstacle 1
    // m tall is missed at 1.5 and hit at 0.4, so it gets a jump; a taller one within 8 gets a
    // change of line.
    if (footwork && Blocked(1.5F, 8)) {
        const bool left = track.CurrentLine() > 0;
        keys ? PressKey(game, left ? engine::Key::A : engine::Key::D) : Drag(game, left ? LEFTWARDS : RIGHTWARDS);
    } else if (footwork && Blocked(0.4F, 3.5F)) {
        keys ? PressKey(game, engine::Key::W) : Drag(game, UPWARDS);
    } else if (tutorial()->state() == WaitForTrigger_Grenade && runner().Attack().currentTarget()) {
        keys ? PressKey(game, engine::Key::RightControl) : game.Tap(game.screenCenter());
    }
    game.Step();
}

void AnswerByKey(GameHarness& game) {
    using engine::Key;
    switch (tutorial()->state()) {
        case OnTrigger_SwitchLineLeft: return PressKey(game, Key::A);
        case OnTrigger_SwitchLineRight: return PressKey(game, Key::D);
        case OnTrigger_Jump: return PressKey(game, Key::Space);
        case OnTurn_Left: return PressKey(game, Key::Q);
        case OnTurn_Right: return PressKey(game, Key::E);
        case OnTrigger_Fire: return PressKey(game, Key::RightControl);
        case OnTrigger_Reload: return PressKey(game, Key::S);
        case OnTrigger_Grenade: return PressKey(game, Key::G);
        default: ADD_FAILURE() << "no lesson is on the screen";
    }
}

}  // namespace

void LaunchToTutorial(GameHarness& game) {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::StartGame; }));
    // Changed while the app is still in StartGame, so that the launch goes on to the tutorial
    // without the intro.
    ks::Account::Settings settings = App::account().settings();
    settings.introShown = true;
    App::account().setSettings(settings);
    // The tutorial can exist while the fade still covers the screen, so both conditions are
    // needed.
    ASSERT_TRUE(game.WaitUntil([] { return tutorial() && !engine::Scene::FindComponent<FadedOverlay>(); }));
}

const hud::Tutorial* tutorial() {
    const HUD_Swipe* hud = engine::Scene::FindComponent<HUD_Swipe>();
    return hud ? hud->tutorial() : nullptr;
}

bool RunToNextLesson(GameHarness& game, Hands hands) {
    // The condition asks for the tutorial again after every act, as the last step may have ended
    // it.
    for (int act = 0; act < MAX_ACTS_BETWEEN_LESSONS && tutorial(); ++act) {
        if (tutorial()->awaitsGesture()) return true;
        FendForOneself(game, hands);
    }
    return false;
}

void AnswerLesson(GameHarness& game, Hands hands) {
    if (hands == Hands::Keys) return AnswerByKey(game);
    const auto turn = [&](hud::Side side, engine::Vec2 direction) {
        // The player's setting decides how a turn is made; either way the touch begins at the
        // arrow of that side.
        App::account().settings().swipeToTurn ? Drag(game, direction, ArrowOf(side)) : game.Tap(ArrowOf(side));
    };
    switch (tutorial()->state()) {
        case OnTrigger_SwitchLineLeft: return Drag(game, LEFTWARDS);
        case OnTrigger_SwitchLineRight: return Drag(game, RIGHTWARDS);
        case OnTrigger_Jump: return Drag(game, UPWARDS);
        case OnTurn_Left: return turn(hud::Side::Left, LEFTWARDS);
        case OnTurn_Right: return turn(hud::Side::Right, RIGHTWARDS);
        case OnTrigger_Fire: return game.Tap(game.screenCenter());
        case OnTrigger_Reload: return Drag(game, DOWNWARDS);
        case OnTrigger_Grenade: EXPECT_TRUE(TapControl(game, hud::events::GRENADE)); return;
        default: ADD_FAILURE() << "no lesson is on the screen";
    }
}

bool RunToLesson(GameHarness& game, Lesson lesson) {
    while (RunToNextLesson(game)) {
        if (tutorial()->state() == lesson) return true;
        AnswerLesson(game);
        // A lesson that still waits did not take its answer. Without this, RunToNextLesson would
        // return true at once for the same lesson and the loop would never end.
        if (tutorial()->awaitsGesture()) break;
    }
    return false;
}

std::vector<Lesson> PlayTutorial(GameHarness& game, const std::function<void(Lesson)>& atLesson, Hands hands) {
    std::vector<Lesson> lessons;
    while (RunToNextLesson(game, hands)) {
        lessons.push_back(tutorial()->state());
        // Runs before the answer, while the lesson still holds the game.
        if (atLesson) atLesson(lessons.back());
        AnswerLesson(game, hands);
        if (tutorial()->awaitsGesture()) break;
    }
    // Also reached after the break above, where the count tells at which lesson the play stopped.
    EXPECT_TRUE(game.WaitUntil(App::onMenu)) << "stuck after " << lessons.size() << " lessons";
    return lessons;
}

}  // namespace test

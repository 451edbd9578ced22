#include "actors/combat/player_attack.h"
#include "actors/player/player.h"
#include "core/app.h"
#include "core/ksi_app.h"
#include "hud/tutorial/tutorial.h"
#include "level/level_states.h"

namespace hud {
namespace {

// Seconds from a lesson's end to the tip that follows it.
constexpr float FREE_RUN_TIP_PAUSE = 1;
constexpr float BEFORE_ZOMBIES_TIP_PAUSE = 1.5F;
constexpr float FREE_FIRE_TIP_PAUSE = 2;
constexpr float AFTER_GRENADE_TIP_PAUSE = 3.5F;

Tutorial::Action TurnDone(Side side) {
    return side == Side::Left ? Tutorial::Action::TurnLeftDone : Tutorial::Action::TurnRightDone;
}

}  // namespace

Tutorial::Action Tutorial::ProcessGestures(const ui::Gestures& gestures, std::span<const engine::Vec2> arrowPresses) {
    Action action = Action::None;
    for (const ui::Gestures::Swipe& swipe : gestures.Swipes()) OnSwipe(swipe, action);
    for (const ui::Gestures::Tap& tap : gestures.Taps()) {
        if (m_params.touchTurnMode) OnArrowPress({tap.x, tap.y}, action);
        if (!m_params.isInButton(tap.x, tap.y)) OnShootTap();
    }
    for (const engine::Vec2& press : arrowPresses) OnArrowPress(press, action);
    return action;
}

// As outside the tutorial, a dead runner takes no command during his death moves. A lesson's own gesture is still
// taken: it is what lets the held game go on.
bool Tutorial::MayFreely(TutorialState permission) const {
    return m_allowed.contains(permission) && !ksi::App::gamePaused() && !App::LStates()->Player_Dead;
}

// A lesson's state lasts until its hint has slid out, and a second answer meanwhile, such as a key pressed in the frame
// of the finger's gesture, must not make the move, praise it and end the lesson again.
bool Tutorial::AwaitsAnswer(State lesson) const { return m_state == lesson && m_onTutorialPause; }

void Tutorial::OnSwipe(const ui::Gestures::Swipe& swipe, Action& action) {
    using enum ui::Gestures::Swipe::Type;
    switch (swipe.type) {
        case Left: return OnSideSwipe(Side::Left, {swipe.originX, swipe.originY}, action);
        case Right: return OnSideSwipe(Side::Right, {swipe.originX, swipe.originY}, action);
        case Up: return OnJumpSwipe();
        case Down: return OnReloadSwipe();
        default: return;
    }
}

void Tutorial::OnSideSwipe(Side side, engine::Vec2 origin, Action& action) {
    PlayerMotor& motor = m_player->Motor();
    // A free turn comes before a lane change, a lesson's turn after it: the two turning branches can't be merged.
    if (MayFreely(TutorialState::AllowTurn) && !m_params.touchTurnMode && AimsAtTurn(side, origin) &&
        Turn(motor, side)) {  // NOLINT(bugprone-branch-clone)
        action = TurnDone(side);
    } else if (MayFreely(TutorialState::AllowLineSwitch)) {
        SwitchLine(motor, side);
    } else if (AwaitsAnswer(side == Side::Left ? State::OnTrigger_SwitchLineLeft : State::OnTrigger_SwitchLineRight)) {
        SwitchLine(motor, side);
        Continue();
    } else if (TryLessonTurn(side, origin)) {
        action = TurnDone(side);
    }
}

void Tutorial::OnArrowPress(engine::Vec2 point, Action& action) {
    for (const Side side : SIDES) {
        const bool turned = MayFreely(TutorialState::AllowTurn)
                                ? AimsAtTurn(side, point) && Turn(m_player->Motor(), side)
                                : TryLessonTurn(side, point);
        if (turned) action = TurnDone(side);
    }
}

bool Tutorial::AimsAtTurn(Side side, engine::Vec2 point) const {
    const ui::Rect& button = side == Side::Left ? m_params.leftTurnButtonRect : m_params.rightTurnButtonRect;
    return !m_player->Motor().OnTurn() && button.Contains(point);
}

bool Tutorial::TryLessonTurn(Side side, engine::Vec2 point) {
    if (!AwaitsAnswer(side == Side::Left ? State::OnTurn_Left : State::OnTurn_Right) || !AimsAtTurn(side, point)) {
        return false;
    }
    Turn(m_player->Motor(), side);
    Continue();
    if (side == Side::Right) ShowTip(BEFORE_ZOMBIES_TIP_PAUSE, m_settings._BeforeZombiesHint);
    return true;
}

void Tutorial::OnJumpSwipe() {
    if (MayFreely(TutorialState::AllowJump)) return m_player->Motor().Jump();
    if (!AwaitsAnswer(State::OnTrigger_Jump)) return;
    m_player->Motor().Jump();
    ShowTip(FREE_RUN_TIP_PAUSE, m_settings._FreeRunHint);
    Continue();
}

void Tutorial::OnReloadSwipe() {
    if (MayFreely(TutorialState::AllowReload)) return m_player->Attack().Reload();
    if (!AwaitsAnswer(State::OnTrigger_Reload)) return;
    m_player->Attack().Reload();
    ShowTip(FREE_FIRE_TIP_PAUSE, m_settings._FreeFireHint);
    Continue();
}

void Tutorial::OnShootTap() {
    if (MayFreely(TutorialState::AllowFire)) return m_player->Shoot();
    if (!AwaitsAnswer(State::OnTrigger_Fire)) return;
    m_player->Shoot();
    Continue();
}

void Tutorial::ThrowGrenade() {
    if (!AwaitsAnswer(State::OnTrigger_Grenade)) return;
    m_player->Attack().ThrowGrenade();
    ShowTip(AFTER_GRENADE_TIP_PAUSE, m_settings._AfterGrenadeHint);
    Continue();
}

}  // namespace hud

/*
 * Turns a frame's gestures, presses and item commands into calls on the runner's motor, attack,
 * health and inventory. Outside the tutorial, ProcessGestures hands out what was collected and
 * then clears it; TakeTurnTap acts earlier, as the finger lands on an arrow. During the tutorial
 * the gestures go to the lesson instead, and the action it returns drives the turn arrows. What
 * acts on the runner directly is gated by takesCommands().
 */
#include <algorithm>

#include "actors/combat/player_attack.h"
#include "actors/player/player_health.h"
#include "actors/player/player_inventory.h"
#include "core/app.h"
#include "hud/swipe/command_gestures.h"
#include "hud/swipe/hud_swipe.h"
#include "level/level_states.h"

using hud::Side;

// Callers also rely on this for a non-null m_player, which they use without a test of their own.
bool HUD_Swipe::takesCommands() const { return !m_paused && !m_underCard && m_player && !App::LStates()->Player_Dead; }

/// A turn is taken as the finger comes down, which leaves more time than a tap would.
bool HUD_Swipe::TakeTurnTap(const ui::Touch& touch) {
    if (touch.phase != ui::Touch::Phase::Begin || !m_turnButtons->touchMode() || m_tutorial || !takesCommands()) {
        return false;
    }
    return PressArrow({touch.x, touch.y});
}

bool HUD_Swipe::PressArrow(engine::Vec2 point) {
    // any_of stops at the first side that turns, so one press takes one turn at most.
    return std::ranges::any_of(hud::SIDES,
                               [&](Side side) { return m_turnButtons->TryTurn(m_player->Motor(), side, point); });
}

void HUD_Swipe::ProcessGestures(const PlayerInput_Keyboard::Commands& keys) {
    const std::vector<engine::Vec2> arrowPresses = hud::AddCommandGestures(keys, *m_gestures, *m_turnButtons);
    if (m_tutorial) {
        ProcessTutorialGestures(arrowPresses);
    } else if (takesCommands()) {
        for (const ui::Gestures::Swipe& swipe : m_gestures->Swipes()) OnSwipe(swipe);
        for (const ui::Gestures::Tap& tap : m_gestures->Taps()) {
            if (!IsInButton(tap.x, tap.y)) m_player->Shoot();
        }
        for (const engine::Vec2& press : arrowPresses) PressArrow(press);
    } else {
        m_gestures->Reset();
    }
    // Reached on every path, so that no gesture is acted on again in the next frame.
    m_gestures->ClearGestures();
}

void HUD_Swipe::ProcessTutorialGestures(std::span<const engine::Vec2> arrowPresses) {
    using enum Tutorial::Action;
    // Blink has to be asked for anew each frame, since each call moves the light on; Hold keeps
    // its own time.
    switch (m_tutorial->ManualUpdate(*m_gestures, arrowPresses)) {
        case OnTurnLeft: return m_turnButtons->Blink(Side::Left);
        case OnTurnRight: return m_turnButtons->Blink(Side::Right);
        case TurnLeftDone: return m_turnButtons->Hold(Side::Left);
        case TurnRightDone: return m_turnButtons->Hold(Side::Right);
        case None: return;
    }
}

void HUD_Swipe::OnSwipe(const ui::Gestures::Swipe& swipe) {
    PlayerMotor& motor = m_player->Motor();
    const auto steer = [&](Side side) {
        // Where the swipe began counts, not where it ended. If it began off the arrow, or the turn
        // is refused, it becomes a change of line.
        const bool turned =
            !m_turnButtons->touchMode() && m_turnButtons->TryTurn(motor, side, {swipe.originX, swipe.originY});
        if (!turned) hud::SwitchLine(motor, side);
    };
    using enum ui::Gestures::Swipe::Type;
    switch (swipe.type) {
        case Left: return steer(Side::Left);
        case Right: return steer(Side::Right);
        case Up: return motor.Jump();
        case Down: return m_player->Attack().Reload();
        default: return;
    }
}

bool HUD_Swipe::IsInButton(int x, int y) const {
    return std::ranges::any_of(m_buttonRects, [&](const ui::Rect& button) { return button.Contains({x, y}); });
}

void HUD_Swipe::UseMedkit() {
    if (!takesCommands()) return;
    PlayerHealth& health = m_player->Health();
    // The kit is asked for last, so none is spent at full health. Heal gets the whole maximum, not
    // the gap: at 30 of 100 it is called with 100.
    if (health.health() < health.maxHealth() && m_player->Inventory().UseFirstAidKit()) health.Heal(health.maxHealth());
}

void HUD_Swipe::ThrowGrenade() {
    if (!takesCommands()) return;
    m_tutorial ? m_tutorial->ThrowGrenade() : m_player->Attack().ThrowGrenade();
}

void HUD_Swipe::UseItem() {
    // Items are refused for the whole tutorial, unlike medkits and grenades.
    if (takesCommands() && !m_tutorial) m_player->Attack().UseItem();
}

#include "actors/player/player_input_keyboard.h"

#include "actors/player/player.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

using engine::Input;
using engine::Key;

void PlayerInput_Keyboard::OnStart() {
    m_player = GetComponent<Player>();
    m_playerMotor = GetComponent<PlayerMotor>();
}

void PlayerInput_Keyboard::ManualUpdate() {
    if (!m_player || !m_playerMotor || !takesCommands()) return;
    if (Input::keyPressed(Key::W) || Input::keyPressed(Key::Space)) m_playerMotor->Jump();
    if (Input::keyPressed(Key::A)) m_playerMotor->MoveToLeftLine();
    if (Input::keyPressed(Key::D)) m_playerMotor->MoveToRightLine();
    if (Input::keyPressed(Key::Q)) m_playerMotor->TurnLeft();
    if (Input::keyPressed(Key::E)) m_playerMotor->TurnRight();
    if (Input::keyPressed(Key::RightControl)) m_player->Shoot();
}

// As with the fingers: a run that is held for a hint, lost or finished takes no more commands.
bool PlayerInput_Keyboard::takesCommands() {
    const auto& run = App::LStates();
    return !App::gamePaused() && !(run && (run->Player_Dead || run->Player_OnFinish));
}

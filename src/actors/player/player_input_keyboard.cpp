#include "actors/player/player_input_keyboard.h"

#include "actors/player/player.h"
#include "actors/player/player_motor.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

using engine::Input;
using engine::Key;

void PlayerInput_Keyboard::OnStart() { m_player = GetComponent<Player>(); }

void PlayerInput_Keyboard::ManualUpdate() {
    if (!m_player) return;
    PlayerMotor& motor = m_player->Motor();
    if (Input::keyPressed(Key::W) || Input::keyPressed(Key::Space)) motor.Jump();
    if (Input::keyPressed(Key::A)) motor.MoveToLeftLine();
    if (Input::keyPressed(Key::D)) motor.MoveToRightLine();
    if (Input::keyPressed(Key::Q)) motor.TurnLeft();
    if (Input::keyPressed(Key::E)) motor.TurnRight();
    if (Input::keyPressed(Key::RightControl)) m_player->Shoot();
}

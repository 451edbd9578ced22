/*
 * Walks one table from key to command and lists what was pressed this frame. The player and motor
 * looked up at start act purely as a gate here: if either is null, the list stays empty.
 */
#include "actors/player/player_input_keyboard.h"

#include "actors/player/player.h"
#include "actors/player/player_motor.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace {

using engine::Key;
using Command = PlayerInput_Keyboard::Command;

// In the order of the commands, so that two keys of one command sit side by side.
constexpr struct {
    Key key;
    Command command;
} KEY_COMMANDS[] = {
    {Key::W, Command::Jump},
    {Key::Space, Command::Jump},
    {Key::A, Command::MoveToLeftLine},
    {Key::D, Command::MoveToRightLine},
    {Key::Q, Command::TurnLeft},
    {Key::E, Command::TurnRight},
    {Key::RightControl, Command::Shoot},
    {Key::S, Command::Reload},
    {Key::G, Command::Grenade},
};

}  // namespace

void PlayerInput_Keyboard::OnStart() {
    m_player = GetComponent<Player>();
    m_playerMotor = GetComponent<PlayerMotor>();
}

PlayerInput_Keyboard::Commands PlayerInput_Keyboard::ManualUpdate() const {
    Commands commands;
    if (!m_player || !m_playerMotor) return commands;
    for (const auto& [key, command] : KEY_COMMANDS) {
        // Comparing with the last command is enough because keys of one command are neighbours in
        // the table: W and Space in one frame give one Jump.
        const bool asked = !commands.empty() && commands.back() == command;
        if (!asked && engine::Input::keyPressed(key)) commands.push_back(command);
    }
    return commands;
}

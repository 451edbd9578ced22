#pragma once

#include <vector>

#include "engine/scene/component.h"

class Player;
class PlayerMotor;

/// Reads a desktop's keys as the commands of the runner it stands on: W or Space jumps, A and D switch lanes, Q and E
/// turn, the right Control shoots, S reloads and G throws a grenade. It gives nothing itself: the HUD asks it once a
/// frame and hands each command on as the gesture or button press that stands for it, so that keys are refused, and in
/// the tutorial allowed, exactly where fingers are. The runner himself does not update it.
class PlayerInput_Keyboard : public engine::Component {
public:
    enum class Command { Jump, MoveToLeftLine, MoveToRightLine, TurnLeft, TurnRight, Shoot, Reload, Grenade };
    /// Each command at most once, in the order of `Command`.
    using Commands = std::vector<Command>;

    /// This frame's commands; none before it starts or on an object without a runner.
    Commands ManualUpdate() const;

    void OnStart() override;

private:
    engine::Ref<Player> m_player;
    engine::Ref<PlayerMotor> m_playerMotor;
};

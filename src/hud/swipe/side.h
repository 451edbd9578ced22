#pragma once

#include "actors/player/player_motor.h"

namespace hud {

/// Lets what is the same for left and right be written once.
enum class Side { Left, Right };

inline constexpr Side SIDES[] = {Side::Left, Side::Right};

/// False when the runner can't turn that way now.
inline bool Turn(PlayerMotor& motor, Side side) { return side == Side::Left ? motor.TurnLeft() : motor.TurnRight(); }

inline void SwitchLine(PlayerMotor& motor, Side side) {
    side == Side::Left ? motor.MoveToLeftLine() : motor.MoveToRightLine();
}

}  // namespace hud

#pragma once

#include "engine/scene/component.h"

class Player;
class PlayerMotor;

/// Steers the runner beside it from a keyboard: W or Space jumps, A and D switch lanes, Q and E turn, and the right
/// Control key shoots. The runner that it belongs to updates it each frame, before he moves; while his run is held,
/// lost or finished the keys do nothing.
class PlayerInput_Keyboard : public engine::Component {
public:
    void ManualUpdate();

    void OnStart() override;

private:
    static bool takesCommands();

    engine::Ref<Player> m_player;
    engine::Ref<PlayerMotor> m_playerMotor;
};

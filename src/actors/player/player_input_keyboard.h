#pragma once

#include "engine/scene/component.h"

class Player;

/// Steers the runner beside it from a keyboard: W or Space jumps, A and D switch lanes, Q and E turn, and the right
/// Control key shoots. It acts only for an owner that calls `ManualUpdate` each frame.
class PlayerInput_Keyboard : public engine::Component {
public:
    void ManualUpdate();

    void OnStart() override;

private:
    engine::Ref<Player> m_player;
};

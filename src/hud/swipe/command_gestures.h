#pragma once

#include <vector>

#include "actors/player/player_input_keyboard.h"
#include "engine/math/vector.h"
#include "ui/touch/gestures.h"
#include "ui/ui.h"

namespace hud {

class TurnButtons;

/// Puts the keyboard's commands of this frame into the gestures that stand for them, so that the HUD and its tutorial
/// take a key where, and only where, they would take its gesture: a jump is a swipe up, a reload a swipe down, a lane
/// change a swipe to its side and a shot a tap, each made off every button. A turn presses the middle of its side's
/// arrow; those presses come back apart, because a finger's tap there would also be a shot.
std::vector<engine::Vec2> AddCommandGestures(const PlayerInput_Keyboard::Commands& commands, ui::Gestures& gestures,
                                             const TurnButtons& arrows);

/// A grenade is a finger's tap in the middle of the grenade button, down and up in this frame, for the HUD's layers to
/// take or refuse as they would the finger's. Nothing for a button without an area.
std::vector<ui::Touch> CommandTouches(const PlayerInput_Keyboard::Commands& commands, const ui::Rect& grenadeButton);

}  // namespace hud

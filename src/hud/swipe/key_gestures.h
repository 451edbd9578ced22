#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "ui/touch/gestures.h"
#include "ui/ui.h"

namespace hud {

class TurnButtons;

/// Puts this frame's keys into the gestures that they stand for, so that the HUD and its tutorial take a key where, and
/// only where, they would take its gesture: W or Space is a swipe up, S a swipe down, A and D a swipe to their side and
/// the right Control a tap, each made off every button. Q and E press the middle of their side's turn arrow; those
/// presses come back apart, because a finger's tap there would also be a shot.
std::vector<engine::Vec2> AddKeyGestures(ui::Gestures& gestures, const TurnButtons& arrows);

/// G is a finger's tap in the middle of the grenade button, down and up in this frame, for the HUD's layers to take or
/// refuse as they would the finger's. Nothing for a button without an area.
std::vector<ui::Touch> KeyTouches(const ui::Rect& grenadeButton);

}  // namespace hud

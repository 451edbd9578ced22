#pragma once

#include "ui/controls/image.h"

namespace hud {

/// The drawn hand that acts a gesture out, over and over.
class Hand {
public:
    enum class HandMove { Swipe_Left, Swipe_Right, Swipe_Up, Swipe_Down, Tap, Button, TurnButton };

    /// `handRect` places the picture against the point that moves. The area is the middle of the screen.
    Hand(HandMove move, ui::Image& picture, const ui::InspectorRect& handRect);

    /// The area to swipe across, or the thing to press.
    void SetRect(const ui::Rect& rect);
    void ManualUpdate(float dt);

private:
    HandMove m_move;
    engine::Ref<ui::Image> m_hand;
    ui::InspectorRect m_handRect;
    ui::Rect m_moveRect;
    // The ends of the motion, from the corner of `m_moveRect`.
    engine::Vec2 m_p1;
    engine::Vec2 m_p2;
    float m_t = 0;
};

}  // namespace hud

/*
 * Draws a button face at its inset rectangle while it is pressed or forced to look so, and at its
 * full one otherwise.
 */
#include "ui/controls/game_button.h"

namespace ui {
namespace {

constexpr float PRESS_INSET = 5;

}  // namespace

GameButton::GameButton(const InspectorParams& params, Renderer2D& renderer, EventHandler handler, Event e)
    : Pressable(std::move(handler), std::move(e), nullptr), m_face(params, UI::screenRect(), renderer) {}

void GameButton::SetVisible(bool visible) {
    // Without a change of visibility the enabled state is left alone too, even if it was set
    // separately.
    if (visible == m_face.visible()) return;
    m_face.setVisible(visible);
    setEnabled(visible);
}

void GameButton::SetForcePressed(bool force) {
    if (std::exchange(m_forcePressed, force) != force) UpdateLook();
}

Rect GameButton::touchRect() const { return UI::GrowRect(rect(), -PRESS_INSET, -PRESS_INSET); }

void GameButton::UpdateLook() { m_face.Draw(pressed() || m_forcePressed ? touchRect() : rect(), rect()); }

}  // namespace ui

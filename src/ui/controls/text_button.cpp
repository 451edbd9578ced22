/*
 * Draws a button face at full size or, while pressed, slightly smaller. The hit area is worked out
 * once in the constructor and does not shrink with the face, so a finger near the edge does not
 * lose the button by pressing it.
 */
#include "ui/controls/text_button.h"

namespace ui {
namespace {

constexpr float PRESS_INSET = 3;

}  // namespace

TextButton::TextButton(const InspectorParams2& params, const Rect& parent, Renderer2D& renderer, EventHandler handler,
                       Event e)
    : Pressable(std::move(handler), std::move(e), params._Sound),
      m_face(params, parent, renderer),
      m_rect(m_face.rect()),
      m_touchRect(UI::CalcTouchRect(m_rect)) {}

void TextButton::SetRect(const Rect& rect) {
    m_rect = rect;
    UpdateLook();
}

Rect TextButton::touchRect() const { return UI::GrowRect(m_rect, -PRESS_INSET, -PRESS_INSET); }

// The full rectangle is passed along in both cases.
void TextButton::UpdateLook() { m_face.Draw(pressed() ? touchRect() : m_rect, m_rect); }

}  // namespace ui

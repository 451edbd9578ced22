/*
 * Draws a button face whose picture and height depend on whether the tab is selected. SetSelected
 * and SetRect store the new state and call UpdateLook, which draws everything again from it.
 */
#include "ui/controls/tab.h"

#include "ui/shorthand.h"

namespace ui {

void Tab::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 3, 2);
    line.ReadHead(0, *this);
    line.ReadHead(1, _Text);
    line.ReadHead(2, _Icon);
    line.Resize(_Button);
    line.Place(_Position);
}

// Without a picture of its own for the selected state, the tab keeps the normal one. The shift is
// passed as a height so that CalcRelativeRect scales it like any other size.
Tab::Tab(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e)
    : Pressable(std::move(handler), std::move(e), params._Sound),
      m_face(params, parent, renderer),
      m_picture(params._Button),
      m_selectedPicture(params._Selected ? params._Selected : params._Button),
      m_rect(m_face.rect()),
      m_selectedShift(UI::CalcRelativeRect(params._Position, 0, params._SelectedShift, parent).height) {}

void Tab::SetSelected(bool selected) {
    if (std::exchange(m_selected, selected) != selected) UpdateLook();
}

void Tab::SetRect(const Rect& rect) {
    m_rect = rect;
    UpdateLook();
}

// A press also leads here, but only the selection decides the look.
void Tab::UpdateLook() {
    m_face.picture().SetImage(m_selected ? m_selectedPicture : m_picture);
    // Only the drawing moves. m_rect stays, so the hit area is the same in both states.
    m_face.Draw(UI::MoveRect(m_rect, 0, m_selected ? m_selectedShift : 0), m_rect);
}

}  // namespace ui

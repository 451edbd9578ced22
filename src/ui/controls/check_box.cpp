/*
 * Toggles a mark on a background: a press goes through SetChecked, which swaps the mark's picture
 * and fires the event.
 */
#include "ui/controls/check_box.h"

#include "ui/shorthand.h"

namespace ui {

void CheckBox::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 1, 0);
    line.ReadHead(0, *this);
    line.Place(_Position);
}

CheckBox::CheckBox(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler,
                   Event e)
    : Pressable(std::move(handler), std::move(e), params._Sound),
      m_background({params._Background, params._Position}, parent, renderer),
      m_mark({params._Checked, params._CheckPosition.Within(params._Position)}, m_background.rect(), renderer),
      m_checkedMark(params._Checked),
      m_uncheckedMark(params._Unchecked) {
    // The mark is created with the checked picture, which sets its rectangle; the unchecked one is
    // then shown in that same rectangle.
    m_mark.SetImage(m_uncheckedMark);
}

void CheckBox::SetChecked(bool checked) {
    // Setting the present state again fires nothing.
    if (std::exchange(m_checked, checked) == checked) return;
    m_mark.SetImage(checked ? m_checkedMark : m_uncheckedMark);
    Fire({event()->name(), checked});
}

}  // namespace ui

/*
 * Turns an integer into a row of equally wide quads, one for each decimal digit, cut from a single
 * strip texture. The setters record the wanted value or anchor and go through Refresh, which
 * passes on to Redraw only when the control is visible and something changed. Redraw rebuilds the
 * row from the stored anchor and digit size, then gives its right edge to a hook for derived
 * classes. Without a style nothing is drawn.
 */
#include "ui/controls/number.h"

#include <algorithm>
#include <cmath>

#include "ui/shorthand.h"

namespace ui {

void Number::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 1, 1);
    line.ReadHead(0, _Style);
    _Style = _Style.Sized(0, line.size(0));
    line.Tint(_Style._Color);
    line.Place(_Pos);
}

Number::Number(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_quads(renderer, params._Pos._Order), m_hAlign(params._Pos._HAlign), m_style(params._Style) {
    // Asked for with zero width, because the real width depends on the number of digits; CalcLeft
    // applies the horizontal alignment at each redraw.
    const Rect anchor = UI::CalcRelativeRect(params._Pos, 0, m_style._Height, parent);
    m_anchor = anchor.position();
    m_digitSize = {UI::CalcRelativeRect(params._Pos, m_style._Width, 0, parent).width, anchor.height};
    // During construction the virtual calls inside reach Number's own CalcLeft and OnDigitsDrawn,
    // so a derived class that overrides them must redraw once more itself.
    Redraw();
}

void Number::setValue(int value) {
    m_newValue = std::max(value, 0);
    Refresh();
}

void Number::SetPos(int x, int y) {
    m_anchor = {x, y};
    m_reset = true;
    Refresh();
}

void Number::setVisible(bool visible) {
    m_quads.setVisible(visible);
    // On showing, this draws a value or position that was set while hidden; on hiding, it returns
    // at once.
    Refresh();
}

std::string Number::shownText() const { return m_style && m_quads.visible() ? std::to_string(m_value) : ""; }

void Number::Refresh() {
    // m_reset lets a move through although the number is the same.
    if (!m_quads.visible() || (m_newValue == m_value && !m_reset)) return;
    m_value = m_newValue;
    m_reset = false;
    Redraw();
}

float Number::CalcLeft(int count) const {
    const float width = m_digitSize.x * count;
    switch (m_hAlign) {
        case HAlign::Left:
        case HAlign::Center_L:
        case HAlign::Right_L: return m_anchor.x;
        case HAlign::Center_C: return m_anchor.x - width / 2;
        case HAlign::Left_C:
        // Rounded to whole pixels, unlike Center_C: three digits of 15 make 45, so the row starts
        // 22 left of the anchor here (a half goes to the even number in the default rounding mode)
        // and 22.5 left there.
        case HAlign::Right_C: return m_anchor.x - std::nearbyint(width / 2);
        default: return m_anchor.x - width;
    }
}

void Number::Redraw() {
    if (!m_style) return;
    const std::string digits = std::to_string(m_value);
    const int count = static_cast<int>(digits.size());
    m_rect = {CalcLeft(count), m_anchor.y, m_digitSize.x * count, m_digitSize.y};

    const engine::Sprite& zero = m_style._Sprite;
    m_quads.Begin();
    for (int i = 0; i < count; ++i) {
        // Neighbouring cells in the strip are one pixel apart: with cells 20 wide, the digit 3
        // lies 63 pixels right of the zero.
        const Rect cell = UI::MoveRect(zero.rect, (zero.rect.width + 1) * (digits[i] - '0'), 0);
        m_quads.Add(zero.texture, {m_rect.x + m_digitSize.x * i, m_rect.y, m_digitSize.x, m_digitSize.y},
                    UI::CalcUVRect(cell, zero.texture), m_style._Color);
    }
    m_quads.End();
    OnDigitsDrawn(m_rect.xMax());
}

}  // namespace ui

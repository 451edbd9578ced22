/*
 * Lays out evenly spaced rows on one layer and sets up its scrolling and fading; InitTable must
 * come first, as the other methods use its scales and rectangle.
 */
#include "menu/social/widget_table.h"

#include <cmath>

namespace {

constexpr float GLIDE_SECONDS = 0.4F;

}  // namespace

bool Widget_Table::InitTable(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer,
                             const ui::InspectorRect& rowPicture) {
    if (!layer) return false;
    m_visibleRect = ui::UI::CalcRelativeRect(pos, _Width, _Height, parent);
    m_rowScale = ui::UI::GetScaleV(rowPicture._Scale);
    m_fadeScale = ui::UI::GetScaleV(pos._Scale);
    SetArea(layer, m_visibleRect);
    MoveToOrigin();
    return true;
}

ui::RectHelper Widget_Table::Row(int index) const {
    const float height = _RowDistance * m_rowScale;
    // Each top is rounded from the exact product, so errors don't add up: at 62.4 a row, row 5
    // starts at 312, not 310.
    return At({0, std::nearbyint(index * height), rect().width, std::trunc(height)});
}

void Widget_Table::EnableScrolling(int rowCount, int topRow) const {
    // The top of the row after the last one gives the content's height.
    layer()->SetScroller({0, 0, rect().width, Row(rowCount).rect().y}, m_visibleRect, GLIDE_SECONDS);
    layer()->scroller()->SetXY(0, static_cast<int>(Row(topRow).rect().y));
    layer()->SetFadeEdges(m_visibleRect, _FadeHeight * m_fadeScale);
}

/*
 * Shows a count as one picture, and creates nothing for a count below 1.
 */
#include "menu/widgets/widget_badge.h"

#include <algorithm>

void Widget_Badge::Init(int number, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (number <= 0 || _Numbers.empty() || !InitWidget(pos, parent, layer)) return;
    // With 3 pictures a count of 7 becomes 3, index 2.
    m_number = layer->CreateImage({_Numbers[std::min<std::size_t>(number, _Numbers.size()) - 1], pos});
}

void Widget_Badge::setVisible(bool visible) {
    if (m_number) m_number->setVisible(visible);
}

#pragma once

#include <vector>

#include "menu/widgets/widget.h"

/// A count of unread things on the corner of a button.
class Widget_Badge : public Widget {
public:
    /// The pictures of 1, 2, 3 and on; the last one stands for every higher number too.
    std::vector<ui::Style_Image> _Numbers;
    AUTHORED_FIELDS_AFTER(Widget, _Numbers)

    /// Shows nothing for 0 or less. The picture is placed on the whole screen, whatever the parent.
    void Init(int number, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    void setVisible(bool visible);

private:
    engine::Ref<ui::Image> m_number;
};

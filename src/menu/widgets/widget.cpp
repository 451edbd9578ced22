/*
 * Sets the widget's area before its decoration is created, and refuses a null layer.
 */
#include "menu/widgets/widget.h"

bool Widget::InitWidget(const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer) {
    if (!layer) return false;
    SetArea(layer, ui::UI::CalcRelativeRect(pos, _Width, _Height, parent));
    CreateDecor();
    return true;
}

#pragma once

#include "engine/authoring/authored_fields.h"
#include "engine/math/geometry.h"

namespace ui {

using engine::Rect;

/// Which of the screen's two factors against the 1024 x 768 design scales an element. Default is the larger one.
enum class SizeScale { Default, Min, Max, Proportional, NoScale };

// A line of the parent, then the part of the element that sits on it. From the right and the bottom edge, offsets
// count inwards.
enum class HAlign { Left, Right, Center_C, Center_L, Center_R, Left_C, Left_R, Right_L, Right_C };
enum class VAlign { Top, Bottom, Center_C, Center_T, Center_B, Top_C, Top_B, Bottom_T, Bottom_C };

// What authored controls get unless they name an order of their own; images get 0.
constexpr int CONTROL_ORDER = 10;
constexpr int TEXT_ORDER = 20;

/// Where something that brings its own size goes, in design pixels. Authored as `[x, y, "anchor", order]`.
struct InspectorPos {
    int _X = 0;
    int _Y = 0;
    HAlign _HAlign = HAlign::Left;
    VAlign _VAlign = VAlign::Top;
    SizeScale _Scale = SizeScale::Default;
    int _Order = 0;  ///< Higher draws on top.
    AUTHORED_FIELDS(_X, _Y, _HAlign, _VAlign, _Scale, _Order)

    /// A copy further along, for rows and grids.
    InspectorPos Moved(int dx, int dy) const { return {_X + dx, _Y + dy, _HAlign, _VAlign, _Scale, _Order}; }

    /// For a part of a control: takes the control's scale rule, and counts its order from the control's.
    InspectorPos Within(const InspectorPos& whole) const {
        return {_X, _Y, _HAlign, _VAlign, whole._Scale, whole._Order + _Order};
    }

    void ReadShorthand(const engine::AuthoredValue& value);
};

/// A placement with a size. Authored as `[x, y, width, height, "anchor", order]`.
struct InspectorRect {
    Rect rect;
    ui::HAlign HAlign = ui::HAlign::Left;
    ui::VAlign VAlign = ui::VAlign::Top;
    SizeScale _Scale = SizeScale::Default;
    int _Order = 0;
    AUTHORED_FIELDS(rect, HAlign, VAlign, _Scale, _Order)

    InspectorRect() = default;
    InspectorRect(const InspectorPos& pos, float width, float height);

    void ReadShorthand(const engine::AuthoredValue& value);
};

}  // namespace ui

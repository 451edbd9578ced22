/*
 * Fills placements from their short authored form, with `Shorthand` doing the parsing.
 */
#include "ui/inspector_pos.h"

#include "ui/shorthand.h"

namespace ui {

void InspectorPos::ReadShorthand(const engine::AuthoredValue& value) { Shorthand(value, 0, 0).Place(*this); }

InspectorRect::InspectorRect(const InspectorPos& pos, float width, float height)
    : rect{static_cast<float>(pos._X), static_cast<float>(pos._Y), width, height},
      HAlign(pos._HAlign),
      VAlign(pos._VAlign),
      _Scale(pos._Scale),
      _Order(pos._Order) {}

void InspectorRect::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 0, 2);
    // Starts from a fresh position and replaces the whole object below, so no earlier value
    // survives where the line names none.
    InspectorPos pos;
    line.Place(pos);
    *this = InspectorRect(pos, line.size(0), line.size(1));
}

}  // namespace ui

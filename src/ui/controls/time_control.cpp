/*
 * Shows a time span through a StaticText. setTime stores both the moment when the span ends and
 * the span itself, and Update picks one of them by the type and writes it as text.
 */
#include "ui/controls/time_control.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/shorthand.h"

namespace ui {

void TimeControl::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 2, 1);
    // Each name found counts as one, so the sum falls short when a head is neither: "TimePeriod"
    // alone gives 0 + 1 for one head and passes.
    value.Expect(line.ReadNamedHead(_FontStyle) + line.ReadNamedHead(_Type) == line.headCount(),
                 "a font or a kind of timer");
    _Size = line.size(0);
    line.Place(_Pos);
    line.Tint(_Color);
}

TimeControl::TimeControl(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_text({._Pos = params._Pos, ._Font = params._FontStyle, ._Size = params._Size, ._Color = params._Color}, parent,
             renderer),
      m_type(params._Type),
      m_utc(params._UTC) {}

std::string TimeControl::Format(ks::TimeSpan span) {
    span = std::max(span, ks::TimeSpan());
    // Hours are the total and do not wrap at a day: 26 hours and 3 minutes give "26:03:00".
    return fmt::format("{:02}:{:02}:{:02}", span.ticks() / ks::TimeSpan::TICKS_PER_HOUR, span.minutes(),
                       span.seconds());
}

void TimeControl::setTime(ks::TimeSpan span) {
    // Keeping the end rather than subtracting frame times means that slow or skipped frames cause
    // no drift.
    m_time = currentTime() + span;
    m_duration = span;
    Update();
}

void TimeControl::Update() {
    if (m_type == Type::None) return;
    // SetText ignores an equal string, so the layout runs only when the shown text changes, not
    // every frame.
    m_text.SetText(Format(m_type == Type::DownTimer ? m_time - currentTime() : m_duration));
}

}  // namespace ui

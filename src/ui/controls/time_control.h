#pragma once

#include "core/time/date_time.h"
#include "ui/controls/static_text.h"

namespace ui {

/// A count-down or a fixed period as hours, minutes and seconds. Its owner calls `Update` every frame.
class TimeControl : public ControlBase {
public:
    enum class Type { DownTimer, TimePeriod, None };

    /// Authored as `["Font", "TimePeriod", x, y, size, "anchor", order, "#tint"]`; both names are optional.
    struct InspectorParams {
        InspectorPos _Pos{._Order = TEXT_ORDER};
        FontStyle _FontStyle = FontStyle::Default;
        Type _Type = Type::DownTimer;
        /// Local time jumps when the clocks change.
        bool _UTC = true;
        float _Size = 0;
        engine::Color _Color;
        AUTHORED_FIELDS(_Pos, _FontStyle, _Type, _UTC, _Size, _Color)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    TimeControl(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    /// "01:02:05"; a negative span is 0.
    static std::string Format(ks::TimeSpan span);

    /// What is left to count down, or the period.
    void setTime(ks::TimeSpan span);
    ks::DateTime currentTime() const { return m_utc ? ks::DateTime::UtcNow() : ks::DateTime::Now(); }

    void Update() override;
    void setVisible(bool visible) override { m_text.setVisible(visible); }
    Rect rect() const override { return m_text.rect(); }
    std::string shownText() const override { return m_text.shownText(); }

private:
    StaticText m_text;
    ks::DateTime m_time;
    ks::TimeSpan m_duration;
    Type m_type;
    bool m_utc;
};

}  // namespace ui

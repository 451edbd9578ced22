#pragma once

#include "ui/controls/image.h"
#include "ui/controls/pressable.h"

namespace ui {

/// Toggles as a touch begins on it, and reports every change, also one made by code, with a `bool` parameter.
class CheckBox : public Pressable {
public:
    /// Authored as `[style, x, y, "anchor", order]`.
    struct InspectorParams {
        InspectorPos _Position{._Order = CONTROL_ORDER};
        Style_Image _Background;
        /// Inside the background, and its order counts from the background's.
        InspectorPos _CheckPosition;
        Style_Image _Checked;
        Style_Image _Unchecked;
        engine::Ref<engine::AudioClip> _Sound;
        AUTHORED_FIELDS(_Position, _Background, _CheckPosition, _Checked, _Unchecked, _Sound)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    CheckBox(const InspectorParams& params, const Rect& parent, Renderer2D& renderer, EventHandler handler, Event e);

    bool isChecked() const { return m_checked; }
    void SetChecked(bool checked);

    Rect rect() const override { return m_background.rect(); }

private:
    bool Hits(engine::Vec2 point) const override { return UI::CalcTouchRect(rect()).Contains(point); }
    void OnPress() override { SetChecked(!m_checked); }
    void OnRelease() override {}

    Image m_background;
    Image m_mark;
    Style_Image m_checkedMark;
    Style_Image m_uncheckedMark;
    bool m_checked = false;
};

}  // namespace ui

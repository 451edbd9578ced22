#pragma once

#include "ui/controls/image.h"
#include "ui/controls/static_text.h"

namespace ui {

/// How a button or a tab looks: a picture, and centred on it an icon, a label or both, sized to suit its height.
class ButtonFace {
public:
    /// Authored as `[style, "LABEL", icon, x, y, width, height, "anchor", order]`; label, icon and size are optional.
    struct InspectorParams {
        Style_Image _Button;
        Style_Image _Icon;
        std::string _Text;
        FontStyle _Font = FontStyle::Buttons;
        /// 0 suits the button's height. A label that is too long is set smaller.
        float _TextSize = 0;
        engine::Vec2 _TextScale{1, 1};
        engine::Vec2 _ButtonScale{1, 1};
        /// How far above the middle the icon and the label sit, in design pixels.
        int _Lift = 0;
        InspectorPos _Position{._Order = CONTROL_ORDER};
        /// The tuning resource's button sound when there is none.
        engine::Ref<engine::AudioClip> _Sound;
        AUTHORED_FIELDS(_Button, _Icon, _Text, _Font, _TextSize, _TextScale, _ButtonScale, _Lift, _Position, _Sound)

        void ReadShorthand(const engine::AuthoredValue& value);
    };

    ButtonFace(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    /// Where it was created; empty without a picture.
    const Rect& rect() const { return m_rect; }
    bool visible() const { return m_picture.visible(); }
    std::string shownText() const { return m_label.shownText(); }
    Image& picture() { return m_picture; }

    void setVisible(bool visible);
    /// The icon and the label grow or shrink as `drawn` does against `resting`.
    void Draw(const Rect& drawn, const Rect& resting);

private:
    Image m_picture;
    Image m_icon;
    StaticText m_label;
    Rect m_rect;
    engine::Vec2 m_textScale;
    engine::Vec2 m_iconShift;
    engine::Vec2 m_labelShift;
};

}  // namespace ui

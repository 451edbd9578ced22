#pragma once

#include <string>

#include "ui/controls/control.h"
#include "ui/controls/quad_list.h"
#include "ui/fonts.h"

namespace ui {

/// One line of text. Its box is as high as a capital letter.
class StaticText : public Control {
public:
    /// Authored as `["text", "Font", x, y, size, maxWidth, "anchor", order, "#tint"]`.
    struct InspectorParams {
        std::string _Text;
        InspectorPos _Pos{._Order = TEXT_ORDER};
        FontStyle _Font = FontStyle::Default;
        /// In design pixels; 0 is the font's own.
        float _Size = 0;
        /// A longer text is set smaller. 0 is no limit.
        float _MaxWidth = 0;
        /// About the centre, after it was placed.
        engine::Vec2 _Scale{1, 1};
        engine::Color _Color;
        AUTHORED_FIELDS(_Text, _Pos, _Font, _Size, _MaxWidth, _Scale, _Color)

        void ReadShorthand(const engine::AuthoredValue& value);
    };
    using InspectorParamsExt = InspectorParams;

    StaticText(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    const std::string& text() const { return m_params._Text; }
    void SetText(const std::string& text);
    void SetRelativeRect(const Rect& parent);
    void SetScale(engine::Vec2 scale);
    void SetColor(engine::Color color);

    void setVisible(bool visible) override { m_quads.setVisible(visible); }
    Rect rect() const override { return m_rect; }
    std::string shownText() const override { return m_font && m_quads.visible() ? text() : ""; }

private:
    template <class T>
    void Change(T& field, const T& value);
    void Layout();

    InspectorParams m_params;
    const ks::ui::Fonts::Font* m_font;
    QuadList m_quads;
    Rect m_relative;
    Rect m_rect;
};

}  // namespace ui

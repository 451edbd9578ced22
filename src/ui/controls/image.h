#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ui/controls/control.h"
#include "ui/controls/quad_list.h"
#include "ui/styles.h"

namespace ui {

/// A picture: one quad, or up to nine when its style has a border.
class Image : public ControlBase {
public:
    /// Authored as `[picture, x, y, width, height, "anchor", order, "#tint"]`. Without a size it has its own, and
    /// without any number it fills its parent.
    struct InspectorParams2 {
        Style_Image _Image;
        InspectorPos _Position;
        bool _Fill = false;
        AUTHORED_FIELDS(_Image, _Position, _Fill)

        explicit operator bool() const { return static_cast<bool>(_Image); }
        /// Where it is drawn inside `parent`.
        Rect Place(const Rect& parent = UI::screenRect()) const;
        /// The same place with another picture, fitted to this one's size if it has any.
        InspectorParams2 With(const Style_Image& image) const;

        void ReadShorthand(const engine::AuthoredValue& value);
    };
    using InspectorParams = InspectorParams2;

    Image(const InspectorParams2& params, const Rect& parent, Renderer2D& renderer);

    bool visible() const { return m_quads.visible(); }
    void setVisible(bool visible) override { m_quads.setVisible(visible); }
    /// Where it was created, whatever `SetRect` did since.
    Rect rect() const override { return m_rect; }

    void SetRect(const Rect& rect);
    /// Another picture in the same rectangle.
    void SetImage(const Style_Image& image);
    void SetColor(engine::Color color);
    /// Shows only this share of it from the left, cut off and not squeezed.
    void SetCut(float share);
    // In fractions of the texture, from its top.
    void SetUV(const Rect& uv);
    void SetUV(engine::Vec2 topLeft, engine::Vec2 topRight, engine::Vec2 bottomRight, engine::Vec2 bottomLeft);

private:
    void Redraw();
    void DrawSlices();

    Style_Image m_style;
    QuadList m_quads;
    engine::Vec2 m_scale;
    Rect m_rect;
    Rect m_drawnRect;
    Rect m_uv;
    std::optional<std::array<engine::Vec2, 4>> m_cornerUVs;
    float m_cut = 1;
};

/// A picture that steps through frames, and hides at the end unless it loops.
class Image_Animated : public ControlBase {
public:
    struct InspectorParams {
        InspectorPos _Position;
        std::vector<Style_Image> _Frames;
        float _FPS = 0;
        bool _Loop = false;
        AUTHORED_FIELDS(_Position, _Frames, _FPS, _Loop)
    };

    Image_Animated(const InspectorParams& params, const Rect& parent, Renderer2D& renderer);

    void ManualUpdate(float dt);
    int currentFrame() const { return m_currentFrame; }
    bool complete() const { return m_currentFrame >= std::ssize(m_frames) - 1; }

    void setVisible(bool visible) override { m_image.setVisible(visible); }
    Rect rect() const override { return m_image.rect(); }

private:
    Image m_image;
    std::vector<Style_Image> m_frames;
    float m_time = 0;
    float m_fps;
    int m_currentFrame = 0;
    bool m_loop;
};

}  // namespace ui

/// Pictures that are created together, authored as a list of them. A style lets screens share one.
struct UI_ImageGroup {
    std::vector<ui::Image::InspectorParams2> _Images;
    AUTHORED_FIELDS(_Images)

    void ReadShorthand(const engine::AuthoredValue& value);
};

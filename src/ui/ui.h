#pragma once

#include "ui/inspector_pos.h"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace ui {

/// The screen's shape: 4:3 or anything unusual, 3:2, 16:9.
enum class ScreenStyle { IPad, IPhone, IPhone5 };

/// Turns design pixels into screen pixels, which count from the top-left corner with y downwards.
/// Every rounding takes halves to the even integer. All factors are 0 until `Init`.
class UI {
public:
    static constexpr int DESIGN_WIDTH = 1024;
    static constexpr int DESIGN_HEIGHT = 768;

    static void Init();

    static int screenWidth() { return static_cast<int>(m_screenRect.width); }
    static int screenHeight() { return static_cast<int>(m_screenRect.height); }
    static const Rect& screenRect() { return m_screenRect; }
    static ScreenStyle screenStyle() { return m_screenStyle; }
    static bool smallScreen() { return m_screenStyle != ScreenStyle::IPad; }

    static engine::Vec2 GetScale(SizeScale scale);
    static float GetScaleH(SizeScale scale) { return GetScale(scale).x; }
    static float GetScaleV(SizeScale scale) { return GetScale(scale).y; }

    // Inside a parent, which is in screen pixels.
    static Rect CalcRelativeRect(const Rect& r, HAlign h, VAlign v, SizeScale scale, const Rect& relative);
    static Rect CalcRelativeRect(const InspectorRect& r, const Rect& relative);
    static Rect CalcRelativeRect(const InspectorPos& pos, int width, int height, const Rect& relative);

    // On the whole screen.
    static Rect CalcRect(const Rect& r, HAlign h, VAlign v, SizeScale scale);
    static Rect CalcRect(const InspectorRect& r) { return CalcRect(r, r._Scale); }
    static Rect CalcRect(const InspectorRect& r, SizeScale scale) {
        return CalcRect(r.rect, r.HAlign, r.VAlign, scale);
    }
    static engine::Vec2 CalcPos(engine::Vec2 point, HAlign h, VAlign v, SizeScale scale);
    static engine::Vec2 CalcPos(const InspectorPos& pos);

    /// Where a finger hits a control: on small screens, a quarter of its shorter side further out.
    static Rect CalcTouchRect(const Rect& r);
    /// From a region in pixels to fractions of the texture, still from its top. All zero without a texture.
    static Rect CalcUVRect(const Rect& uv, const engine::Texture* texture);
    /// About the centre.
    static Rect ScaleRect(const Rect& r, engine::Vec2 scale);
    /// On every side; negative amounts shrink.
    static Rect GrowRect(const Rect& r, float x, float y) {
        return {r.x - x, r.y - y, r.width + 2 * x, r.height + 2 * y};
    }
    static Rect MoveRect(const Rect& r, float x, float y) { return {r.x + x, r.y + y, r.width, r.height}; }

    static void PlaySound(engine::AudioClip* clip);

private:
    static inline engine::Vec2 m_scale;
    static inline Rect m_screenRect;
    static inline ScreenStyle m_screenStyle = ScreenStyle::IPad;
};

}  // namespace ui

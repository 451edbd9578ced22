/*
 * Places design rectangles on the real screen. `Init` measures the screen once and stores its
 * scale, rectangle and shape, which the later calculations read. The overloads for rectangles and
 * points end in one `CalcRelativeRect`, which scales and rounds the size and offset and then
 * aligns each axis on its own.
 */
#include "ui/ui.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound.h"
#include "engine/host/device.h"
#include "engine/render/texture.h"

namespace ui {
namespace {

constexpr float ASPECT_TOLERANCE = 0.1F;
constexpr float SMALL_SCREEN_TOUCH_FACTOR = 1.5F;

// Rounded so that centring keeps whole pixels: 5 gives 2 and 7 gives 4.
float Half(float length) { return std::nearbyint(length * 0.5F); }

/// Where something `size` long starts inside a parent `room` long.
float Align(HAlign align, float offset, float size, float room) {
    // The first word names the parent's line, the suffix the part of the item put on it. With
    // offset 5, size 30 and room 100: Left 5, Right 65, Center_C 40, Center_L 55, Center_R 25,
    // Left_C -10, Left_R -25, Right_L 95, Right_C 80.
    switch (align) {
        case HAlign::Left: return offset;
        case HAlign::Right: return room - offset - size;
        case HAlign::Center_C: return offset + Half(room - size);
        case HAlign::Center_L: return offset + Half(room);
        case HAlign::Center_R: return offset + Half(room) - size;
        case HAlign::Left_C: return offset - Half(size);
        case HAlign::Left_R: return offset - size;
        case HAlign::Right_L: return room - offset;
        case HAlign::Right_C: return room - offset - Half(size);
    }
    // Reached only by a value outside the enumeration.
    return offset;
}

/// The two enumerations list their members in the same order.
float Align(VAlign align, float offset, float size, float room) {
    return Align(static_cast<HAlign>(align), offset, size, room);
}

// 1136 by 640 is 1.775, within 0.1 of 16:9. 4:3 is 1.333, too far from 1.5, and falls through to
// IPad, as does anything much wider than 16:9.
ScreenStyle StyleOf(float aspect) {
    if (std::abs(aspect - 16.0F / 9) < ASPECT_TOLERANCE) return ScreenStyle::IPhone5;
    return std::abs(aspect - 1.5F) < ASPECT_TOLERANCE ? ScreenStyle::IPhone : ScreenStyle::IPad;
}

}  // namespace

void UI::Init() {
    const engine::Vec2 size(engine::Device::screenWidth(), engine::Device::screenHeight());
    // A screen of 1136 by 640 gives about 1.11 across and 0.83 down, so the two axes can differ.
    m_scale = size / engine::Vec2(DESIGN_WIDTH, DESIGN_HEIGHT);
    m_screenRect = {0, 0, size.x, size.y};
    m_screenStyle = StyleOf(size.x / size.y);
}

engine::Vec2 UI::GetScale(SizeScale scale) {
    switch (scale) {
        case SizeScale::Min: return engine::Vec2(std::min(m_scale.x, m_scale.y));
        case SizeScale::Proportional: return m_scale;
        case SizeScale::NoScale: return engine::Vec2(1);
        // The larger factor covers the screen but may run over one edge; `Min` keeps the whole
        // design visible.
        default: return engine::Vec2(std::max(m_scale.x, m_scale.y));
    }
}

Rect UI::CalcRelativeRect(const Rect& r, HAlign h, VAlign v, SizeScale scale, const Rect& relative) {
    const engine::Vec2 factor = GetScale(scale);
    // The size is rounded before aligning, so that right and centred edges are worked out from the
    // size really used.
    const float width = std::nearbyint(factor.x * r.width);
    const float height = std::nearbyint(factor.y * r.height);
    return {relative.x + Align(h, std::nearbyint(factor.x * r.x), width, relative.width),
            relative.y + Align(v, std::nearbyint(factor.y * r.y), height, relative.height), width, height};
}

Rect UI::CalcRelativeRect(const InspectorRect& r, const Rect& relative) {
    return CalcRelativeRect(r.rect, r.HAlign, r.VAlign, r._Scale, relative);
}

Rect UI::CalcRelativeRect(const InspectorPos& pos, int width, int height, const Rect& relative) {
    return CalcRelativeRect(InspectorRect(pos, width, height), relative);
}

Rect UI::CalcRect(const Rect& r, HAlign h, VAlign v, SizeScale scale) {
    return CalcRelativeRect(r, h, v, scale, m_screenRect);
}

engine::Vec2 UI::CalcPos(engine::Vec2 point, HAlign h, VAlign v, SizeScale scale) {
    // With no size, the three Center alignments give the same point.
    return CalcRect({point.x, point.y, 0, 0}, h, v, scale).position();
}

engine::Vec2 UI::CalcPos(const InspectorPos& pos) {
    return CalcPos({pos._X, pos._Y}, pos._HAlign, pos._VAlign, pos._Scale);
}

Rect UI::CalcTouchRect(const Rect& r) {
    const float side = std::min(r.width, r.height);
    // For 40 by 100 the shorter side would grow by 20, so each edge moves out by 10, giving 60 by
    // 120.
    const float growth = smallScreen() ? Half(SMALL_SCREEN_TOUCH_FACTOR * side - side) : 0;
    return GrowRect(r, growth, growth);
}

Rect UI::CalcUVRect(const Rect& uv, const engine::Texture* texture) {
    if (!texture) return {};
    // In a texture of 256 by 256, a region 64 wide and 32 high becomes 0.25 by 0.125.
    const engine::Vec2 texel = 1.0F / engine::Vec2(texture->width(), texture->height());
    return {uv.x * texel.x, uv.y * texel.y, uv.width * texel.x, uv.height * texel.y};
}

Rect UI::ScaleRect(const Rect& r, engine::Vec2 scale) {
    const engine::Vec2 size = r.size() * scale;
    // The corner is worked back from the old centre and isn't rounded, so it may fall between
    // pixels.
    const engine::Vec2 corner = r.center() - size * 0.5F;
    return {corner.x, corner.y, size.x, size.y};
}

void UI::PlaySound(engine::AudioClip* clip) {
    if (clip) ks::Sound::PlaySound(clip);
}

}  // namespace ui

/*
 * Draws a picture as textured quads and steps animated pictures through their frames. Each setter
 * of Image stores its value and redraws everything from the stored style, rectangle, texture
 * coordinates and cut. A redraw emits either one quad with free corner coordinates or up to nine
 * slices that keep the borders unstretched. Image_Animated owns one Image and swaps its picture as
 * time passes.
 */
#include "ui/controls/image.h"

#include <algorithm>
#include <cmath>

#include "ui/shorthand.h"

namespace ui {
namespace {

/// A stretch of one axis, on the screen and in the texture.
struct Span {
    float start;
    float length;
    float uvStart;
    float uvLength;

    /// Ends it at `end`.
    void Cut(float end) {
        // Cutting a span of 20 that starts at 10 at 15 keeps 5, and a quarter of its texture
        // length. An end before the start keeps nothing.
        const float kept = engine::Clamp(end - start, 0.0F, length);
        // The test also keeps a span of length 0 out of the division.
        if (kept < length) uvLength *= kept / length;
        length = kept;
    }
};

/// The two borders of an axis and the middle between them, which takes up the stretch.
std::array<Span, 3> Slice(const Span& whole, engine::Vec2 borders, engine::Vec2 uvBorders) {
    // A length of 100 with borders of 20 and 30 gives 20, 50 and 30. The middle never goes below
    // 0.
    return {Span{whole.start, borders[0], whole.uvStart, uvBorders[0]},
            Span{whole.start + borders[0], std::max(whole.length - borders[0] - borders[1], 0.0F),
                 whole.uvStart + uvBorders[0], whole.uvLength - uvBorders[0] - uvBorders[1]},
            Span{whole.start + whole.length - borders[1], borders[1], whole.uvStart + whole.uvLength - uvBorders[1],
                 uvBorders[1]}};
}

/// By how much the borders must shrink to fit, alike on both axes so that corners keep their shape.
float FitOfBorders(engine::Vec4 border, const Rect& rect) {
    const auto fit = [](float room, float needed) { return needed > 0 ? engine::Clamp01(room / needed) : 1; };
    // Borders of 20 + 20 in a width of 30 give 0.75; if the height has room enough, 0.75 still
    // applies to both axes.
    return std::min(fit(rect.width, border[0] + border[2]), fit(rect.height, border[1] + border[3]));
}

}  // namespace

Rect Image::InspectorParams2::Place(const Rect& parent) const {
    return _Fill ? parent : UI::CalcRelativeRect(_Position, _Image._Width, _Image._Height, parent);
}

Image::InspectorParams2 Image::InspectorParams2::With(const Style_Image& image) const {
    // With either side at 0 the new picture keeps its own size.
    const bool hasSize = _Image._Width > 0 && _Image._Height > 0;
    return {hasSize ? image.Fitted(_Image._Width, _Image._Height) : image, _Position, _Fill};
}

void Image::InspectorParams2::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 1, 2);
    line.ReadHead(0, _Image);
    line.Resize(_Image);
    line.Tint(_Image._Color);
    line.Place(_Position);
    _Fill = !line.hasNumbers();
}

Image::Image(const InspectorParams2& params, const Rect& parent, Renderer2D& renderer)
    : m_quads(renderer, params._Position._Order),
      m_scale(UI::GetScale(params._Position._Scale)),
      m_rect(params ? params.Place(parent) : Rect()),
      m_drawnRect(m_rect) {
    // This also makes the first draw, so the rectangles and the scale must be set by now.
    SetImage(params._Image);
}

void Image::SetRect(const Rect& rect) {
    m_drawnRect = rect;
    Redraw();
}

void Image::SetImage(const Style_Image& image) {
    // The new style brings its own colour, which replaces one given to SetColor. The rectangle and
    // the cut stay.
    m_style = image;
    SetUV(image.uv());
}

void Image::SetColor(engine::Color color) {
    m_style._Color = color;
    Redraw();
}

void Image::SetCut(float share) {
    m_cut = engine::Clamp01(share);
    Redraw();
}

void Image::SetUV(const Rect& uv) {
    m_uv = uv;
    // Goes back from free corners to drawing in slices.
    m_cornerUVs.reset();
    Redraw();
}

void Image::SetUV(engine::Vec2 topLeft, engine::Vec2 topRight, engine::Vec2 bottomRight, engine::Vec2 bottomLeft) {
    m_cornerUVs = {topLeft, topRight, bottomRight, bottomLeft};
    Redraw();
}

void Image::Redraw() {
    m_quads.Begin();
    // Free corners draw the whole rectangle as one quad, so neither the border nor the cut applies
    // to them.
    if (!m_cornerUVs) {
        DrawSlices();
    } else if (Renderer2D::Quad* quad = m_quads.Add(m_style._Sprite.texture, m_drawnRect, m_uv, m_style._Color)) {
        const auto& [topLeft, topRight, bottomRight, bottomLeft] = *m_cornerUVs;
        quad->SetUV(topLeft, topRight, bottomRight, bottomLeft);
    }
    m_quads.End();
}

void Image::DrawSlices() {
    if (!m_style) return;
    const Rect& r = m_drawnRect;
    // Borders are in the order left, top, right, bottom, so the scale is repeated as x, y, x, y.
    engine::Vec4 border = m_style._Border * engine::Vec4(m_scale, m_scale);
    // Rounding down after the fit gives whole pixels without letting two borders outgrow the
    // rectangle.
    border = glm::floor(border * FitOfBorders(border, r));
    const engine::Vec2 uvPerPixel = m_uv.size() / m_style._Sprite.rect.size() * ks::ui::TEXELS_PER_DESIGN_PIXEL;
    // Taken from the unshrunk border: when the borders are squeezed on the screen, they still show
    // all of their texture.
    const engine::Vec4 uvBorder = m_style._Border * engine::Vec4(uvPerPixel, uvPerPixel);

    auto columns = Slice({r.x, r.width, m_uv.x, m_uv.width}, {border[0], border[2]}, {uvBorder[0], uvBorder[2]});
    const auto rows = Slice({r.y, r.height, m_uv.y, m_uv.height}, {border[1], border[3]}, {uvBorder[1], uvBorder[3]});
    // Slices 0 and 2 find their border at axis and axis + 2, which is left and right for axis 0,
    // top and bottom for axis 1. The middle always exists, so a style without borders gives one
    // quad.
    const auto exists = [this](int slice, int axis) { return slice == 1 || m_style._Border[axis + slice] > 0; };
    for (int x = 0; x < 3; ++x) {
        Span& column = columns[x];
        // All columns are cut at the same place. For a width of 100 and a cut of 0.25 that is 25
        // from the left, and columns beyond it shrink to a width of 0.
        if (m_cut < 1) column.Cut(r.x + std::nearbyint(m_cut * r.width));
        for (int y = 0; y < 3; ++y) {
            if (!exists(x, 0) || !exists(y, 1)) continue;
            m_quads.Add(m_style._Sprite.texture, {column.start, rows[y].start, column.length, rows[y].length},
                        {column.uvStart, rows[y].uvStart, column.uvLength, rows[y].uvLength}, m_style._Color);
        }
    }
}

Image_Animated::Image_Animated(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_image({params._Frames.empty() ? Style_Image() : params._Frames.front(), params._Position}, parent, renderer),
      m_fps(params._FPS > 0 ? params._FPS : 1),
      m_loop(params._Loop) {
    // Without a first frame the list stays empty: ManualUpdate does nothing and complete() is true
    // at once.
    if (params._Frames.empty() || !params._Frames.front()) return;
    m_frames = params._Frames;
    // Other empty frames are dropped, so they take up no time in the animation.
    std::erase_if(m_frames, [](const Style_Image& frame) { return !frame; });
}

void Image_Animated::ManualUpdate(float dt) {
    const int count = static_cast<int>(m_frames.size());
    if (count == 0) return;
    m_time += dt;
    // Rounding starts the next loop half a frame early, so the time may be a little below 0.
    const int frame = std::max(engine::RoundToInt(m_time * m_fps), 0);
    if (frame >= count && !m_loop) {
        // Stays on the last index, which makes complete() true.
        m_currentFrame = count - 1;
        return m_image.setVisible(false);
    }
    const int loops = frame / count;
    // Takes off whole loops only. With 4 frames at 10 a second, a time of 0.96 rounds to frame 10,
    // which is 2 loops; 0.8 is taken off and frame 2 is shown.
    m_time -= count / m_fps * loops;
    m_currentFrame = frame % count;
    m_image.SetImage(m_frames[m_currentFrame]);
}

}  // namespace ui

void UI_ImageGroup::ReadShorthand(const engine::AuthoredValue& value) { engine::Read(_Images, value); }

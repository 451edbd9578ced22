/*
 * Derives resized and tinted copies of a picture and settles its size when it is read from
 * authored data. Resizing goes through `Sized`, which replaces a zero side; `Fitted` and `Scaled`
 * only choose the sides to pass to it. The copying methods leave the picture they are called on as
 * it was.
 */
#include "ui/styles.h"

#include "engine/assets/resources.h"
#include "engine/authoring/field_list.h"
#include "ui/ui.h"

namespace ks::ui {

Style_Image Style_Image::Load(const std::string& path) {
    const auto* resource = engine::Resources::Load<ImageResource>(path);
    return resource ? resource->_Image : Style_Image();
}

engine::Rect Style_Image::uv() const { return ::ui::UI::CalcUVRect(_Sprite.rect, _Sprite.texture); }

Style_Image Style_Image::Sized(int width, int height) const {
    // A size set on both sides wins; otherwise a sprite of 128 by 64 texels counts as 64 by 32.
    const engine::Vec2 own =
        _Width > 0 && _Height > 0 ? engine::Vec2(_Width, _Height) : _Sprite.rect.size() / TEXELS_PER_DESIGN_PIXEL;
    // From 64 by 32, a width of 100 gives 1.5625 and so a height of 50. With both sides given the
    // factor goes unused.
    const float factor = width != 0 ? width / own.x : height != 0 ? height / own.y : 1;
    Style_Image sized = *this;
    sized._Width = width != 0 ? width : engine::RoundToInt(own.x * factor);
    sized._Height = height != 0 ? height : engine::RoundToInt(own.y * factor);
    return sized;
}

Style_Image Style_Image::Fitted(int width, int height) const {
    const Style_Image fullWidth = Sized(width, 0);
    // For 64 by 32 in a box of 100 by 40, the full width would be 50 high, so the result is 80 by
    // 40.
    return fullWidth._Height <= height ? fullWidth : Sized(0, height);
}

Style_Image Style_Image::Scaled(float factor) const {
    const Style_Image own = Sized(0, 0);
    return Sized(engine::RoundToInt(own._Width * factor), engine::RoundToInt(own._Height * factor));
}

Style_Image Style_Image::Tinted(engine::Color color) const {
    Style_Image tinted = *this;
    tinted._Color = color;
    return tinted;
}

void Style_Image::ReadShorthand(const engine::AuthoredValue& value) {
    *this = {};
    if (!value.isArray()) return engine::Read(_Sprite, value);

    engine::Read(*this, value[0]);
    std::size_t next = 1;
    int size[2] = {};
    for (int& side : size) {
        // Only a number moves `next` on, so a tint may follow the picture directly or after one
        // side.
        if (value[next].isNumber()) engine::Read(side, value[next++]);
    }
    *this = Sized(size[0], size[1]);
    if (next < value.size()) engine::Read(_Color, value[next]);
}

void Style_Image::AfterRead(const engine::AuthoredValue& /*value*/) {
    if (*this) *this = Sized(_Width, _Height);
}

}  // namespace ks::ui

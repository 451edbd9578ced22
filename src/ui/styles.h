#pragma once

#include <string>

#include "engine/authoring/authored_fields.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ks::ui {

/// Interface art is baked at twice its design size, which keeps it crisp up to a screen 2048 pixels wide.
constexpr float TEXELS_PER_DESIGN_PIXEL = 2;

/// A picture with its size in design pixels: a plain value, false when there is no picture.
/// Authored as "atlas:sprite", as a texture's path, or as `[picture, width, height, "#tint"]`.
struct Style_Image {
    engine::Sprite _Sprite;
    /// When read, 0 becomes the sprite's own size, or follows the other side in proportion.
    int _Width = 0;
    int _Height = 0;
    /// Left, top, right and bottom: the design pixels that keep their size when the picture is stretched.
    engine::Vec4 _Border;
    engine::Color _Color;
    AUTHORED_FIELDS(_Sprite, _Width, _Height, _Border, _Color)

    /// The `_Image` of the template at `path`; empty when there is none.
    static Style_Image Load(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(_Sprite); }
    /// In fractions of the texture, from its top.
    engine::Rect uv() const;

    /// A copy of that size. One side may be 0 to keep the proportions.
    Style_Image Sized(int width, int height) const;
    /// The largest copy in proportion that fits the box.
    Style_Image Fitted(int width, int height) const;
    /// A copy whose own width and height are multiplied by `factor`, each rounded to whole design pixels.
    Style_Image Scaled(float factor) const;
    Style_Image Tinted(engine::Color color) const;

    void ReadShorthand(const engine::AuthoredValue& value);
    void AfterRead(const engine::AuthoredValue& value);
};

/// Makes a picture a template of its own, for the few that are looked up by a path made at run time.
class ImageResource : public engine::Component {
public:
    Style_Image _Image;
    AUTHORED_FIELDS(_Image)
};

/// A strip of the ten digits in equal cells one texel apart, given by the cell of the 0.
using Style_Number = Style_Image;

/// How one currency is written: its digits, then its sign.
struct MoneyStyle {
    Style_Number _NumbersStyle;
    Style_Image _Sign;
    int _SignPadding = 0;
    AUTHORED_FIELDS(_NumbersStyle, _Sign, _SignPadding)
};

/// The four looks of money at one size.
struct MoneyStyles {
    enum class Style { Default, Big };

    Style _Style = Style::Default;
    MoneyStyle _Cash;
    MoneyStyle _InsufficientCash;
    MoneyStyle _Coins;
    MoneyStyle _InsufficientCoins;
    AUTHORED_FIELDS(_Style, _Cash, _InsufficientCash, _Coins, _InsufficientCoins)
};

}  // namespace ks::ui

using KSStyle_Image = ks::ui::Style_Image;
using KSStyle_Number = ks::ui::Style_Number;

namespace ui {
using ks::ui::Style_Image;
using ks::ui::Style_Number;
}  // namespace ui

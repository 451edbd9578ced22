#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ks::ui {

/// The authored table of the seven bitmap fonts, held by the tuning resource.
class Fonts : public engine::Component {
public:
    enum class FontStyle { Default, Default_Green, Default_Yellow, Buttons, Buttons_Gray, BigText_Yellow, Head };

    struct InspectorFont {
        engine::Ref<engine::Texture> _Texture;
        engine::Ref<engine::TextAsset> _FontParams;
        /// The letters whose extent is the height of a text.
        std::string _HeightAlignLetters;
        int _ExtraAdvance = 0;
        /// The size that the glyphs were baked at, in texels, and that of a text that names none, in design pixels.
        float _BakedSize = 1;
        float _Size = 1;
        engine::Color _Color;
        AUTHORED_FIELDS(_Texture, _FontParams, _HeightAlignLetters, _ExtraAdvance, _BakedSize, _Size, _Color)
    };

    /// A glyph table in the BMFont text layout. Lengths are texels, and small letters are drawn as capitals.
    /// A malformed table is logged and gives a font without glyphs.
    class Font {
    public:
        struct Glyph {
            engine::Rect rect;  ///< From the pen.
            engine::Rect uv;    ///< In the texture, from its top.
            int advance = 0;
        };

        explicit Font(const InspectorFont& description);

        static int ToUpper(int code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }

        engine::Texture* texture() const { return m_description._Texture; }
        engine::Color color() const { return m_description._Color; }
        /// Design pixels for each texel in a text of that size; 0 is the font's own size.
        float ScaleFor(float size) const { return (size > 0 ? size : m_description._Size) / m_description._BakedSize; }

        bool Valid(int code) const { return code >= m_minChar && code - m_minChar < std::ssize(m_glyphs); }
        /// All zero for a code outside the table.
        Glyph GetGlyph(int code) const;
        engine::Rect CalcTextRect(std::u16string_view text) const;

    private:
        void Measure(int lineHeight);

        InspectorFont m_description;
        std::vector<Glyph> m_glyphs;
        int m_minChar = 0;
        int m_height = 0;
        int m_yShift = 0;
    };

    InspectorFont _DefaultFont;
    InspectorFont _DefaultFont_Green;
    InspectorFont _DefaultFont_Yellow;
    InspectorFont _ButtonsFont;
    InspectorFont _ButtonsFont_Gray;
    InspectorFont _BigText_Yellow;
    InspectorFont _Head;
    AUTHORED_FIELDS(_DefaultFont, _DefaultFont_Green, _DefaultFont_Yellow, _ButtonsFont, _ButtonsFont_Gray,
                    _BigText_Yellow, _Head)

    /// Builds the fonts. They never change afterwards, so a second call does nothing.
    void Init() const;
    /// Null before `Init`.
    static const Font* GetFont(FontStyle style);

private:
    static inline std::vector<Font> m_fonts;
};

}  // namespace ks::ui

namespace ui {
using FontStyle = ks::ui::Fonts::FontStyle;
}

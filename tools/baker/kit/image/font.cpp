/*
 * Draws text with cairo in a given lettering and delivers it as a bitmap font, a single picture or
 * a strip of digits. `Pen` loads the face once and returns each text as a `Glyph` cropped to its
 * ink, placed relative to the pen on the baseline with y growing downwards. `SaveFont` packs the
 * glyphs through `Atlas` and writes the page with a table of metrics, while `AddDigitStrip` gives
 * the digits cells of equal width.
 */
#include "kit/image/font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "kit/image/canvas.h"

namespace baker {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Face = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

/// Fontconfig always finds something, so check that it is the family asked for.
Face FindFace(const std::string& name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) Fail("{} is no font name", name);
    // Fontconfig needs both substitutions done before `FcFontMatch`.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* family = nullptr;
    if (found) FcPatternGetString(found.get(), FC_FAMILY, 0, &family);
    // `family` belongs to `found` and must not be freed. A name such as `Some Sans:bold` passes
    // when the family found is `Some Sans`.
    if (!family || !name.starts_with(reinterpret_cast<const char*>(family))) Fail("the font {} is not installed", name);
    return {cairo_ft_font_face_create_for_pattern(found.get()), cairo_font_face_destroy};
}

std::string ToUtf8(const std::u32string& text) {
    std::string utf8;
    for (const char32_t character : text) {
        FcChar8 bytes[FC_UTF8_MAX_LEN];
        utf8.append(reinterpret_cast<const char*>(bytes), FcUcs4ToUtf8(character, bytes));
    }
    return utf8;
}

/// The picture of some text, and where it lies from the pen on the baseline.
struct Glyph {
    Image image;
    int left = 0, top = 0, advance = 0;
};

/// Draws text in one lettering.
class Pen {
public:
    explicit Pen(const Lettering& lettering) : m_look(lettering), m_face(FindFace(lettering.face)) {}

    Glyph draw(const std::u32string& text) const {
        // With size 40, outline 3, no spacing and a shadow 4 down, effects are 7, the margin is 20
        // + 7 + 2 = 29 and the baseline 69. One character then gets a canvas of 98 by 98, and ink
        // beyond that would be cut off.
        const float effects = m_look.outline + std::max(std::abs(m_look.shadowX), std::abs(m_look.shadowY));
        const int margin = int(m_look.size / 2 + effects) + 2;
        const int baseline = margin + int(m_look.size);
        const float cell = m_look.size + std::abs(m_look.spacing);
        const Canvas canvas(int(cell * float(text.size())) + 2 * margin, baseline + margin);
        cairo_t* context = canvas.context();
        selectFont(context);

        cairo_translate(context, margin, baseline);
        // Painted from back to front. `trace` must come right before the gradient, which fills the
        // path it leaves.
        drawShadow(context, text);
        drawSilhouette(context, text, m_look.outline > 0 ? m_look.outlineColor : TRANSPARENT);
        const double advance = trace(context, text);
        fillWithGradient(context);

        const Image image = canvas.image();
        const Rect ink = image.inkBounds();
        // With margin 29 and baseline 69, ink that starts at (31, 41) gives left 2 and top -28.
        return {image.cropped(ink), ink.x - margin, ink.y - baseline, int(std::lround(advance))};
    }

private:
    void selectFont(cairo_t* context) const {
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(context, options.get());
        cairo_set_font_face(context, m_face.get());
        cairo_set_font_size(context, m_look.size);
    }

    /// Makes the text the current path and returns its advance.
    double trace(cairo_t* context, const std::u32string& text) const {
        double x = 0, y = 0;
        cairo_new_path(context);
        // Each character is its own piece of path, so that spacing can be added after it, the last
        // one included. `cairo_text_path` leaves the current point where the next character would
        // start.
        for (const char32_t character : text) {
            cairo_move_to(context, x, 0);
            cairo_text_path(context, ToUtf8({character}).c_str());
            cairo_get_current_point(context, &x, &y);
            x += m_look.spacing;
        }
        return x;
    }

    // The stroke is centred on the edge, so twice the outline's width reaches the full width
    // outwards, and the fill covers the inner half. Both are painted opaque into a group that is
    // laid down once with the colour's alpha; painted directly, a translucent colour would come
    // out denser where they overlap.
    void drawSilhouette(cairo_t* context, const std::u32string& text, Color color) const {
        cairo_push_group(context);
        trace(context, text);
        cairo_set_source_rgb(context, color.r, color.g, color.b);
        cairo_set_line_width(context, 2 * m_look.outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(context);
        cairo_fill(context);
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, color.a);
    }

    void drawShadow(cairo_t* context, const std::u32string& text) const {
        if (m_look.shadowX == 0 && m_look.shadowY == 0) return;
        cairo_translate(context, m_look.shadowX, m_look.shadowY);
        drawSilhouette(context, text, m_look.shadowColor);
        cairo_translate(context, -m_look.shadowX, -m_look.shadowY);
    }

    // The gradient spans the height of a capital H whatever the text, so letters drawn one by one
    // match. Parts below the baseline keep the bottom colour.
    void fillWithGradient(cairo_t* context) const {
        cairo_text_extents_t capital;
        cairo_text_extents(context, "H", &capital);
        const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> gradient(
            cairo_pattern_create_linear(0, capital.y_bearing, 0, 0), cairo_pattern_destroy);
        for (const auto& [offset, color] : {std::pair{0, m_look.top}, {1, m_look.bottom}}) {
            cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
        }
        cairo_set_source(context, gradient.get());
        cairo_fill(context);
    }

    Lettering m_look;
    Face m_face;
};

// Space to tilde without a to z, which is 95 - 26 = 69 characters, plus `extra`. Lowercase letters
// are in only if `extra` has them; H always is, as `SaveFont` needs.
std::set<char32_t> CharacterSet(const std::u32string& extra) {
    std::set<char32_t> characters(extra.begin(), extra.end());
    for (char32_t character = ' '; character <= '~'; ++character) {
        if (character < 'a' || character > 'z') characters.insert(character);
    }
    return characters;
}

}  // namespace

void SaveFont(Oven& oven, const std::string& path, const Lettering& lettering, const std::u32string& extra) {
    const Pen pen(lettering);
    std::map<int, Glyph> glyphs;
    Atlas atlas;
    for (const char32_t character : CharacterSet(extra)) {
        const Glyph& glyph = glyphs[int(character)] = pen.draw({character});
        // `Atlas` refuses empty sprites. The glyph stays in `glyphs`, so a space still gets its
        // advance in the table.
        if (glyph.image.width() == 0) continue;
        // The atlas repeats a sprite's edge, which would smear a glyph that is cropped to its ink.
        atlas.add(std::to_string(character),
                  glyph.image.cropped({-1, -1, glyph.image.width() + 2, glyph.image.height() + 2}));
    }
    PackedAtlas page = atlas.pack();

    // The line starts one pixel above the ink of H, for the blank border. If H has top -28 and
    // height 28, the line height is 30 and the base 29; a comma with top -4 gets a yoffset of -4 +
    // 28 = 24.
    const Glyph& capital = glyphs.at('H');
    std::string table = fmt::format(
        "info face=\"{}\" size={} unicode=1 smooth=1 aa=1\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
        "page id=0 file=\"{}.png\"\n"
        "chars count={}\n",
        lettering.face, std::lround(lettering.size), capital.image.height() + 2, 1 - capital.top, page.image.width(),
        page.image.height(), path.substr(path.rfind('/') + 1), glyphs.size());
    for (const auto& [id, glyph] : glyphs) {
        // A blank glyph has no sprite, so this adds an entry 0 wide, which marks it.
        const Rect place = page.sprites[std::to_string(id)];
        const bool isBlank = place.width == 0;
        table +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                        id, place.x, place.y, place.width, place.height, isBlank ? 0 : glyph.left - 1,
                        isBlank ? 0 : glyph.top - capital.top, glyph.advance);
    }
    oven.write(path + ".fnt", table);
    SavePicture(oven, path, page.image);
}

Image DrawText(const Lettering& lettering, const std::u32string& text) { return Pen(lettering).draw(text).image; }

// Cells are as wide as the widest digit, with one blank column between them and at both ends. With
// width 20 the strip is 10 * 21 + 1 = 211 wide, the cell of digit 3 starts at 1 + 3 * 21 = 64, and
// a digit 12 wide is centred there at 68.
void AddDigitStrip(Atlas& atlas, const std::string& name, const Lettering& lettering) {
    const Pen pen(lettering);
    std::vector<Glyph> digits;
    int width = 0, top = 0, bottom = 0;
    for (char32_t character = '0'; character <= '9'; ++character) {
        const Glyph& digit = digits.emplace_back(pen.draw({character}));
        width = std::max(width, digit.image.width());
        top = std::min(top, digit.top - 1);
        bottom = std::max(bottom, digit.top + digit.image.height() + 1);
    }
    Image strip(10 * (width + 1) + 1, bottom - top);
    for (int i = 0; i < 10; ++i) {
        strip.draw(digits[i].image, 1 + i * (width + 1) + (width - digits[i].image.width()) / 2, digits[i].top - top);
    }
    atlas.add(name + "_strip", strip);
    // Names the cell of 0; digit i lies i * (width + 1) pixels further right.
    atlas.addRegion(name, name + "_strip", {1, 0, width, strip.height()});
}

}  // namespace baker

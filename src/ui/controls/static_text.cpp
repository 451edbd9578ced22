/*
 * Lays out a string as one quad per glyph. The parameters are kept, and each setter changes one
 * field through Change, which runs the whole Layout again only if the value differs. Layout
 * measures the text, fits it to the width limit, places its box in the parent and then walks a pen
 * along the glyphs.
 */
#include "ui/controls/static_text.h"

#include "core/data/text.h"
#include "ui/shorthand.h"

namespace ui {

void StaticText::InspectorParams::ReadShorthand(const engine::AuthoredValue& value) {
    const Shorthand line(value, 2, 2);
    line.ReadHead(0, _Text);
    // An object here gives any of the parameters; anything else is read as the font.
    line.head(1).isObject() ? line.ReadHead(1, *this) : line.ReadHead(1, _Font);
    _Size = line.size(0, static_cast<int>(_Size));
    _MaxWidth = line.size(1, static_cast<int>(_MaxWidth));
    line.Place(_Pos);
    line.Tint(_Color);
}

StaticText::StaticText(const InspectorParams& params, const Rect& parent, Renderer2D& renderer)
    : m_params(params),
      m_font(ks::ui::Fonts::GetFont(params._Font)),
      m_quads(renderer, params._Pos._Order),
      m_relative(parent) {
    // A font without a texture counts as no font: Layout does nothing and shownText is empty. This
    // has to come before the first Layout.
    if (m_font && !m_font->texture()) m_font = nullptr;
    Layout();
}

template <class T>
void StaticText::Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Layout();
}

void StaticText::SetText(const std::string& text) { Change(m_params._Text, text); }

void StaticText::SetRelativeRect(const Rect& parent) { Change(m_relative, parent); }

void StaticText::SetScale(engine::Vec2 scale) { Change(m_params._Scale, scale); }

void StaticText::SetColor(engine::Color color) { Change(m_params._Color, color); }

// Runs while hidden too; the quad list applies its own visibility, so the text is up to date when
// shown.
void StaticText::Layout() {
    if (!m_font) return;
    const std::u16string text = ks::utils::ToUtf16(m_params._Text);
    const Rect box = m_font->CalcTextRect(text);
    float fontScale = m_font->ScaleFor(m_params._Size);
    // Replaces the font scale for both directions, so the letters keep their proportions: a box
    // 400 wide at scale 0.5 takes 200, and with a limit of 100 the scale becomes 0.25. Passing the
    // test also means that the width is not zero.
    if (m_params._MaxWidth > 0 && box.width * fontScale > m_params._MaxWidth)
        fontScale = m_params._MaxWidth / box.width;

    InspectorRect place(m_params._Pos, box.width * fontScale, box.height * fontScale);
    place.rect.x += box.x * fontScale;
    m_rect = UI::ScaleRect(UI::CalcRelativeRect(place, m_relative), m_params._Scale);

    // _Scale has already resized the box in ScaleRect and must be applied to the glyphs as well,
    // or they would no longer fit it.
    const engine::Vec2 scale = UI::GetScale(place._Scale) * m_params._Scale * fontScale;
    const engine::Color color = m_params._Color * m_font->color();
    float pen = m_rect.x;
    m_quads.Begin();
    for (const char16_t code : text) {
        const auto [rect, uv, advance] = m_font->GetGlyph(code);
        m_quads.Add(m_font->texture(),
                    {pen + rect.x * scale.x, m_rect.y + rect.y * scale.y, rect.width * scale.x, rect.height * scale.y},
                    UI::CalcUVRect(uv, m_font->texture()), color);
        // The pen moves by the advance, not by the width of the quad, so spacing is independent of
        // how large the glyph's picture is.
        pen += advance * scale.x;
    }
    m_quads.End();
}

}  // namespace ui

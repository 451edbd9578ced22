/*
 * Turns bitmap font tables from text assets into glyph arrays and measures text with them. The
 * parser gathers glyphs in a map sorted by character code, which the constructor flattens into a
 * vector indexed by code minus the lowest code. `Measure` has to run after that, since it reads
 * the vector, and lookups then apply the vertical shift it finds. The built fonts sit in one
 * static list shared by all `Fonts` components and indexed by `FontStyle`.
 */
#include "ui/fonts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>

#include "core/data/text.h"
#include "core/ksi_app.h"

namespace ks::ui {
namespace {

constexpr int MAX_GLYPHS = 256;
constexpr std::size_t COMMON_LINE = 1;
constexpr std::size_t COUNT_LINE = 3;
constexpr std::size_t GLYPH_LINE_FIELDS = 11;

// Keeps empty parts, so two spaces in a row add a field and a final newline adds an empty line.
// The parts point into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

/// The number of "key=number", whatever the key.
std::optional<int> ParseValue(std::string_view field) {
    const std::vector<std::string_view> parts = Split(field, '=');
    if (parts.size() != 2) return std::nullopt;
    const std::string_view digits = utils::Trim(parts[1]);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // Empty digits, trailing characters as in "12px" and numbers too large for an int all give
    // nothing.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

// A field that can't be read counts as 0, and larger numbers wrap to 16 bits: 65535 becomes -1.
std::int16_t ParseShort(std::string_view field) { return static_cast<std::int16_t>(ParseValue(field).value_or(0)); }

struct FontFile {
    int lineHeight = 0;
    std::map<int, Fonts::Font::Glyph> glyphs;
};

/// Keeps the glyphs up to the first line that is malformed or repeats a character.
FontFile ParseFontFile(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.size() <= COUNT_LINE) return {};
    const std::vector<std::string_view> common = Split(lines[COMMON_LINE], ' ');
    if (common.size() < 2) return {};

    FontFile file{ParseShort(common[1])};
    // The whole line goes in as one field, so "chars count=95" gives 95. A count of zero or less
    // leaves the table empty, which the constructor logs.
    const int count = std::min(ParseValue(lines[COUNT_LINE]).value_or(0), MAX_GLYPHS);
    for (std::size_t i = COUNT_LINE + 1; i < lines.size() && std::ssize(file.glyphs) < count; ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], ' ');
        if (fields.size() != GLYPH_LINE_FIELDS) break;
        const auto at = [&](int column) -> float { return ParseShort(fields[column]); };
        const Fonts::Font::Glyph glyph{
            .rect = {at(6), at(7), at(4), at(5)}, .uv = {at(2), at(3), at(4), at(5)}, .advance = ParseShort(fields[8])};
        if (!file.glyphs.emplace(ParseShort(fields[1]), glyph).second) break;
    }
    return file;
}

}  // namespace

Fonts::Font::Font(const InspectorFont& description) : m_description(description) {
    if (!description._FontParams) return;
    const FontFile file = ParseFontFile(description._FontParams->text());
    if (file.glyphs.empty()) {
        ksi::App::Error("invalid font data");
        return;
    }
    m_minChar = file.glyphs.begin()->first;
    // Codes 32 to 126 take 95 slots. Codes missing in between keep a default glyph, and `Valid`
    // accepts them.
    m_glyphs.resize(file.glyphs.rbegin()->first - m_minChar + 1);
    for (const auto& [code, glyph] : file.glyphs) m_glyphs[code - m_minChar] = glyph;
    Measure(file.lineHeight);
}

void Fonts::Font::Measure(int lineHeight) {
    std::optional<float> top;
    std::optional<float> bottom;
    for (const char16_t code : utils::ToUtf16(m_description._HeightAlignLetters)) {
        if (!Valid(code)) continue;
        const engine::Rect& rect = m_glyphs[code - m_minChar].rect;
        top = std::min(top.value_or(rect.y), rect.y);
        bottom = std::max(bottom.value_or(rect.yMax()), rect.yMax());
    }
    // Letters reaching from 5 to 35 give a height of 30; with no letter in the table it is 0.
    m_height = static_cast<int>(bottom.value_or(0) - top.value_or(0));
    m_yShift = engine::CeilToInt((lineHeight - m_height) * 0.5F) - 2 * static_cast<int>(top.value_or(0));
}

// Adjusts a copy, so the stored glyphs keep the offsets from the file.
Fonts::Font::Glyph Fonts::Font::GetGlyph(int code) const {
    code = ToUpper(code);
    if (!Valid(code)) return {};
    Glyph glyph = m_glyphs[code - m_minChar];
    glyph.rect.y += m_yShift;
    glyph.advance += m_description._ExtraAdvance;
    return glyph;
}

// Starts at minus the first glyph's offset: with an offset of 2 and advances of 10 and 12, x is -2
// and the width 22.
engine::Rect Fonts::Font::CalcTextRect(std::u16string_view text) const {
    if (m_glyphs.empty() || text.empty()) return {};
    engine::Rect box{-GetGlyph(text.front()).rect.x, 0, 0, static_cast<float>(m_height)};
    for (const char16_t code : text) box.width += GetGlyph(code).advance;
    return box;
}

void Fonts::Init() const {
    if (!m_fonts.empty()) return;
    // The order must match `FontStyle`, whose values index this list.
    for (const InspectorFont* slot : {&_DefaultFont, &_DefaultFont_Green, &_DefaultFont_Yellow, &_ButtonsFont,
                                      &_ButtonsFont_Gray, &_BigText_Yellow, &_Head}) {
        m_fonts.emplace_back(*slot);
    }
}

const Fonts::Font* Fonts::GetFont(FontStyle style) {
    const auto index = static_cast<std::size_t>(style);
    return index < m_fonts.size() ? &m_fonts[index] : nullptr;
}

}  // namespace ks::ui

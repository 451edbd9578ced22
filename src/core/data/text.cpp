/*
 * Converts between UTF-8 and UTF-16 one character at a time: a `TakeCharacter` overload removes it
 * from the front of the view and an `Append` overload writes it in the other encoding, both picked
 * by the types given to `Convert`. Decoding removes at least one unit each time, so the loop ends.
 * It yields a valid code point or the replacement, which is why `Append` checks nothing.
 */
#include "core/data/text.h"

#include <bit>

namespace ks::utils {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return (unit & ~0x3FFu) == HIGH_SURROGATES; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~0x3FFu) == LOW_SURROGATES; }
bool IsSurrogate(char32_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

char32_t TakeCharacter(std::string_view& text) {
    // Indexed by sequence length, to reject overlong forms: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, FIRST_PAIRED};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 1110 0010, so 3. A single one marks a
    // continuation byte, which can't start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that doesn't fit stays in the view and is decoded next: E2 41 gives U+FFFD,
        // then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
    }
    const bool valid = character >= SMALLEST_OF_LENGTH[length] && character <= LAST_CHARACTER;
    return valid && !IsSurrogate(character) ? character : REPLACEMENT;
}

char32_t TakeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return REPLACEMENT;

    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return FIRST_PAIRED + ((first - HIGH_SURROGATES) << 10) + (second - LOW_SURROGATES);
}

void Append(std::u16string& text, char32_t character) {
    if (character < FIRST_PAIRED) {
        text += static_cast<char16_t>(character);
        return;
    }
    text += static_cast<char16_t>(HIGH_SURROGATES + ((character - FIRST_PAIRED) >> 10));
    // 0x10000 has its low ten bits clear, so it needs no subtracting here.
    text += static_cast<char16_t>(LOW_SURROGATES + (character & 0x3FF));
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned LEAD_MARKS[] = {0, 0xC0, 0xE0, 0xF0};

    // 0x20AC passes two of the tests, so it takes the mark 0xE0 and two trailing bytes: E2 82 AC.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= FIRST_PAIRED);
    text += static_cast<char>(LEAD_MARKS[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

template <class Result, class View>
Result Convert(View text) {
    Result result;
    result.reserve(text.size());
    while (!text.empty()) Append(result, TakeCharacter(text));
    return result;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) { return Convert<std::u16string>(utf8); }

std::string ToUtf8(std::u16string_view utf16) { return Convert<std::string>(utf16); }

// The result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}  // namespace ks::utils

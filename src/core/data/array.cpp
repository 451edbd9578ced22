/*
 * Turns texts into byte lists and back by way of UTF-16 units. Bytes are placed by shifts and
 * positions, low byte first, so the result doesn't depend on the machine's byte order.
 */
#include "core/data/array.h"

#include <algorithm>

#include "core/data/text.h"

namespace ks::utils {

Bytes Array::StringToAscii(std::string_view text) {
    Bytes bytes;
    // A character above U+FFFF is two units and so becomes two '?'.
    for (const char16_t unit : ToUtf16(text)) bytes.push_back(unit < 128 ? static_cast<std::uint8_t>(unit) : '?');
    return bytes;
}

Bytes Array::StringToBytes(std::string_view text) {
    // A saved store is mostly ASCII, which is a unit a letter: spared the general conversion, it costs a fifth.
    if (std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; })) {
        // The list starts zeroed, so only the low bytes need writing: "A" becomes 41 00.
        Bytes bytes(text.size() * 2);
        for (std::size_t i = 0; i < text.size(); ++i) bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
        return bytes;
    }
    const std::u16string units = ToUtf16(text);
    Bytes bytes(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(units[i]);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return bytes;
}

std::optional<std::string> Array::BytesToString(ByteView bytes) {
    if (bytes.size() % 2 != 0) return {};
    std::u16string units(bytes.size() / 2, 0);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The shift binds before the `|`: bytes 3D 04 give 0x043D.
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return ToUtf8(units);
}

}  // namespace ks::utils

#include "core/data/array.h"

#include "core/data/text.h"

namespace ks::utils {

Bytes Array::StringToAscii(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : ToUtf16(text)) bytes.push_back(unit < 128 ? static_cast<std::uint8_t>(unit) : '?');
    return bytes;
}

Bytes Array::StringToBytes(std::string_view text) {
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
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return ToUtf8(units);
}

}  // namespace ks::utils

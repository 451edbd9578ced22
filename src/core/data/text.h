#pragma once

#include <string>
#include <string_view>

/// The game's texts are UTF-8; stored data and font tables count in UTF-16 units. Malformed input becomes U+FFFD.
namespace ks::utils {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace ks::utils

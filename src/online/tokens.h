#pragma once

#include <string>
#include <string_view>

#include "platform/addresses.h"

namespace ks {

inline constexpr std::string_view TOKEN_MASK = "***";

/// The address of a request that carries a token. Where the token would travel in the clear, or the base is not set,
/// it is empty, and the request fails at its first poll.
inline std::string AddressForToken(const std::string& base, const std::string& path) {
    if (!platform::IsSafeForTokens(base)) return {};
    return base.ends_with('/') ? base + path : base + '/' + path;
}

/// Makes a server's text fit for the log, since servers quote the token that they refuse.
inline std::string MaskToken(std::string_view text, std::string_view token) {
    std::string masked;
    for (std::size_t at = 0; !token.empty() && (at = text.find(token)) != std::string_view::npos;) {
        masked.append(text.substr(0, at)).append(TOKEN_MASK);
        text.remove_prefix(at + token.size());
    }
    return masked.append(text);
}

}  // namespace ks

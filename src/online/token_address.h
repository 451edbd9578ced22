#pragma once

#include <string>

#include "platform/addresses.h"

namespace ks {

/// The address of a request that carries a token. Where the token would travel in the clear, or the base is not set,
/// it is empty, and the request fails at its first poll.
inline std::string AddressForToken(const std::string& base, const std::string& path) {
    if (!platform::IsSafeForTokens(base)) return {};
    return base.ends_with('/') ? base + path : base + '/' + path;
}

}  // namespace ks

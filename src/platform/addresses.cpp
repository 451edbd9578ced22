/*
 * Decides by prefix which addresses count as web addresses and which may carry a token, and
 * escapes text for use in them. The schemes are matched in lower case only.
 */
#include "platform/addresses.h"

#include <fmt/core.h>

#include <cctype>

namespace platform {
namespace {

constexpr std::string_view HTTP = "http://";
constexpr std::string_view HTTPS = "https://";

bool IsLoopback(std::string_view authority) {
    for (const std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (!authority.starts_with(host)) continue;
        const std::string_view port = authority.substr(host.size());
        // Whatever follows the host must be nothing or a colon and digits, so "localhost:8080"
        // passes and "localhost.example" does not.
        return port.empty() || (port[0] == ':' && port.find_first_not_of("0123456789", 1) == std::string_view::npos);
    }
    return false;
}

}  // namespace

bool IsSafeForTokens(std::string_view url) {
    if (!url.starts_with(HTTP)) return url.starts_with(HTTPS);
    url.remove_prefix(HTTP.size());
    return IsLoopback(url.substr(0, url.find('/')));
}

bool IsWebAddress(std::string_view url) { return url.starts_with(HTTP) || url.starts_with(HTTPS); }

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The cast and the ASCII bound come before isalnum, which is undefined for negative values
        // and depends on the locale. A space becomes "%20".
        const bool harmless = byte < 0x80 && (std::isalnum(byte) || letter == '-' || letter == '_');
        encoded += harmless ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace platform

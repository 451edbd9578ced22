#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Whether a token may be sent there: over https, or to this machine.
bool IsSafeForTokens(std::string_view url);

bool IsWebAddress(std::string_view url);

/// Makes any text one harmless piece of a path or query: all but letters, digits, '-' and '_' are percent-encoded.
std::string PercentEncode(std::string_view text);

}  // namespace platform

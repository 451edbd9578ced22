#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/preferences/preference_map.h"
#include "account/preferences/rijndael.h"

/// The printable form of a store, on the device and on the game server:
/// "[fmt=02]" + Base64(AES(gzip(UTF-16LE([{"k":key,"v":value},...])))).
namespace ks::SavedText {

/// Empty on failure.
std::string Encode(const PreferenceMap& map, const Rijndael& cipher, std::string_view password);

/// Safe on any input. The old binary format 1 is refused.
std::optional<PreferenceMap> Decode(std::string_view text, const Rijndael& cipher, std::string_view password);

}  // namespace ks::SavedText

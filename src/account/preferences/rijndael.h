#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/bytes.h"

namespace ks {

/// AES-128 in CBC mode with a fixed vector and a key derived from a password: the cipher of the saved text.
/// With an unusable salt or vector, every operation fails.
class Rijndael {
public:
    /// The salt needs at least 8 characters, the vector exactly 16.
    Rijndael(std::string_view salt, std::string_view vector);

    std::optional<Bytes> Encrypt(ByteView data, std::string_view password) const;
    std::optional<Bytes> Decrypt(ByteView data, std::string_view password) const;

    bool initialized() const { return m_initialized; }

private:
    std::optional<Bytes> Transform(ByteView data, std::string_view password, bool encrypt) const;
    bool DeriveKey(std::string_view password) const;

    Bytes m_slt;
    Bytes m_vct;
    bool m_initialized = false;

    // Deriving a key is slow by design, so the last one is kept.
    mutable std::string m_keyPassword;
    mutable std::array<std::uint8_t, 16> m_key{};
};

}  // namespace ks

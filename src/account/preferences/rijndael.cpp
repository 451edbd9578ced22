/*
 * Turns bytes into ciphertext and back with OpenSSL's EVP interface. The constructor checks the
 * salt and the vector once, and both directions then run through Transform, which differs between
 * them by one flag. The key comes from the password and is kept in mutable members, so even a
 * const call may replace it.
 */
#include "account/preferences/rijndael.h"

#include <openssl/evp.h>

#include <memory>

#include "core/data/array.h"
#include "core/ksi_app.h"

namespace ks {
namespace {

constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::size_t MIN_SALT_SIZE = 8;
constexpr int KEY_ITERATIONS = 1000;

}  // namespace

Rijndael::Rijndael(std::string_view salt, std::string_view vector)
    : m_slt(utils::Array::StringToAscii(salt)), m_vct(utils::Array::StringToAscii(vector)) {
    // An empty salt or vector leaves the object unusable without a message, while a wrong length
    // is reported.
    if (m_slt.empty() || m_vct.empty()) return;

    if (m_slt.size() < MIN_SALT_SIZE) {
        ksi::App::Error("invalid stl");
    } else if (m_vct.size() != BLOCK_SIZE) {
        ksi::App::Error("invalid vct");
    } else {
        m_initialized = true;
    }
}

std::optional<Bytes> Rijndael::Encrypt(ByteView data, std::string_view password) const {
    return Transform(data, password, true);
}

std::optional<Bytes> Rijndael::Decrypt(ByteView data, std::string_view password) const {
    return Transform(data, password, false);
}

std::optional<Bytes> Rijndael::Transform(ByteView data, std::string_view password, bool encrypt) const {
    if (!m_initialized || data.empty() || password.empty() || !DeriveKey(password)) return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32,
    // and 20 also to 32.
    Bytes result(data.size() + BLOCK_SIZE);
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, m_key.data(), m_vct.data(), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), result.data() + body, &tail) == 1;
    // A block holding nothing but padding decrypts to zero bytes and counts as a failure here.
    if (!done || body + tail == 0) return {};

    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

bool Rijndael::DeriveKey(std::string_view password) const {
    // The salt and the iteration count don't change, so an equal password means an equal key.
    if (password == m_keyPassword) return true;

    const bool derived = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), m_slt.data(),
                                                static_cast<int>(m_slt.size()), KEY_ITERATIONS,
                                                static_cast<int>(m_key.size()), m_key.data()) == 1;
    m_keyPassword = derived ? password : "";
    return derived;
}

}  // namespace ks

// Symmetric encryption, key derivation, Base64 and randomness fit for secrets. Bytes travel in strings.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrava::Crypto {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t keyBytes = 32;
inline constexpr std::size_t ivBytes = 16;

// From the operating system, never from the game's seeded draws.
std::string randomBytes(std::size_t count);
// A random identifier in the 36-character hyphenated form.
std::string randomGuid();

// PBKDF2 with HMAC-SHA1.
std::string deriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// AES-256 in CBC mode with PKCS#7 padding. Decrypting throws Error when the padding does not check out.
std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

// The standard alphabet, padded. Decoding throws Error for any other text.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

} // namespace kestrava::Crypto

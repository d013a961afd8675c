/*
 * Draws and hashes passwords, tokens and codes with libsodium, which has to be initialised first.
 * Passwords get a slow, salted hash; tokens and codes a fast one without salt, so that equal
 * secrets have equal fingerprints. A typed code goes through typedCode first, or a small letter
 * would change its fingerprint.
 */
#include "accounts/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cctype>
#include <stdexcept>

namespace kestrava::server {
namespace {

using Block = std::array<unsigned char, 32>;

std::string toHex(const Block& block) {
    return fmt::format("{:02x}", fmt::join(block, ""));
}

} // namespace

std::string hashPassword(const std::string& password) {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    // The text written to hash includes the salt and the cost settings, so checking a password
    // later needs nothing else, even if the limits here change.
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory for a password hash");
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string drawToken() {
    Block token;
    randombytes_buf(token.data(), token.size());
    return toHex(token);
}

std::string drawCode() {
    std::string code(codeLength, ' ');
    for (char& character : code) character = codeAlphabet[randombytes_uniform(codeAlphabet.size())];
    return code;
}

std::string typedCode(std::string code) {
    // Capitals come first, so that small letters are replaced too: "ol3i" becomes "0131".
    for (char& character : code) {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        if (character == 'O') character = '0';
        if (character == 'I' || character == 'L') character = '1';
    }
    return code;
}

std::string fingerprint(std::string_view secret) {
    Block digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return toHex(digest);
}

} // namespace kestrava::server

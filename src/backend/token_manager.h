// The current account's tokens, kept encrypted in the settings store. The empty text stands for no token.
#pragma once

#include <string>

namespace kestrava {

class TokenManager {
public:
    static constexpr const char* AccessTokenKey = "JWT_AccessToken";
    static constexpr const char* RefreshTokenKey = "JWT_RefreshToken";
    // In the data folder: the password and the salt that this profile drew, unless the settings give them.
    static constexpr const char* secretFile = "token_secret";

    // A stored token that does not decrypt counts as absent.
    static std::string AccessToken();
    static std::string RefreshToken();
    // Saves the settings store at once. The two go together, as half a pair is of no use after a crash.
    static void store(const std::string& accessToken, const std::string& refreshToken);

    static std::string Encrypt(const std::string& plainText);
    // Throws Crypto::Error.
    static std::string Decrypt(const std::string& encryptedText);

    // Whether the text can travel in a header: not empty, and visible ASCII only.
    static bool isToken(const std::string& text);
};

} // namespace kestrava

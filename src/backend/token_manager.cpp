/*
 * Encrypts the tokens on their way into the settings store and decrypts them on the way out.
 * Encrypt and Decrypt take key and IV from one TokenCipher, which derives them from the secret on
 * first use and keeps them until the data folder changes or the Reset stage clears them. Reads
 * pass through readToken, which turns an unusable value into the empty text.
 */
#include "backend/token_manager.h"

#include "backend/api_config.h"
#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"

#include <algorithm>
#include <sstream>

namespace kestrava {
namespace {

// Key and IV depend on this number, so changing it makes the tokens already stored unreadable.
constexpr int derivationRounds = 1000;

// Two Base64 texts, used as they stand and not decoded.
struct Secret {
    std::string EncryptionKey;
    std::string Salt;
};

Secret loadSecret() {
    const ApiConfig* config = ApiContext::Config();
    // The settings count only as a pair: if either is empty, both are ignored and the file is
    // used.
    if (config && !config->tokenPassword.empty() && !config->tokenSalt.empty())
        return {config->tokenPassword, config->tokenSalt};

    Secret secret;
    if (const auto text = DataFolder::read(TokenManager::secretFile)) {
        // Base64 holds no white space, so each read takes one whole line. A file with fewer than
        // two words fails here and is set aside; the new secret then cannot decrypt tokens stored
        // under the old one.
        if (std::istringstream lines(*text); lines >> secret.EncryptionKey >> secret.Salt) return secret;
        DataFolder::setAsideDamaged(TokenManager::secretFile);
    }
    // As text, the 32 bytes become 44 characters and the 16 become 24.
    secret = {Crypto::toBase64(Crypto::randomBytes(32)), Crypto::toBase64(Crypto::randomBytes(16))};
    DataFolder::write(TokenManager::secretFile, secret.EncryptionKey + "\n" + secret.Salt + "\n");
    return secret;
}

class TokenCipher {
public:
    TokenCipher() {
        // The handler holds this, so the cipher must stay at its address for as long as the stage
        // can run.
        frameStage(FrameStage::Reset).add([this] { derived.clear(); });
    }

    std::string key() { return material().substr(0, Crypto::keyBytes); }
    std::string iv() { return material().substr(Crypto::keyBytes); }

private:
    // The secret is kept in the data folder, so another folder has another key.
    const std::string& material() {
        if (derived.empty() || derivedIn != DataFolder::path()) {
            const Secret secret = loadSecret();
            derived = Crypto::deriveKey(secret.EncryptionKey, secret.Salt, derivationRounds,
                                        Crypto::keyBytes + Crypto::ivBytes);
            derivedIn = DataFolder::path();
        }
        return derived;
    }

    std::string derived;
    std::string derivedIn; // the data folder
};

// Only Crypto::Error is turned into an absent token; any other exception passes through.
std::string readToken(const char* key) {
    try {
        // Under another key the padding checks out by chance now and then.
        std::string token = TokenManager::Decrypt(SettingsStore::getString(key));
        return TokenManager::isToken(token) ? token : "";
    } catch (const Crypto::Error&) {
        return {};
    }
}

} // namespace

std::string TokenManager::AccessToken() {
    return readToken(AccessTokenKey);
}

std::string TokenManager::RefreshToken() {
    return readToken(RefreshTokenKey);
}

// Empty texts stay empty through Encrypt, so storing two of them clears the pair.
void TokenManager::store(const std::string& accessToken, const std::string& refreshToken) {
    SettingsStore::setString(AccessTokenKey, Encrypt(accessToken));
    SettingsStore::setString(RefreshTokenKey, Encrypt(refreshToken));
    SettingsStore::save();
}

std::string TokenManager::Encrypt(const std::string& plainText) {
    if (plainText.empty()) return {};
    auto& cipher = lasting<TokenCipher>();
    return Crypto::toBase64(Crypto::encrypt(plainText, cipher.key(), cipher.iv()));
}

std::string TokenManager::Decrypt(const std::string& encryptedText) {
    if (encryptedText.empty()) return {};
    auto& cipher = lasting<TokenCipher>();
    return Crypto::decrypt(Crypto::fromBase64(encryptedText), cipher.key(), cipher.iv());
}

bool TokenManager::isToken(const std::string& text) {
    // Bytes of multi-byte UTF-8 characters fail whether char is signed or not: they are either
    // negative or above '~'.
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

} // namespace kestrava

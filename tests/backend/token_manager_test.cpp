/*
 * Checks how access and refresh tokens are stored: encrypted in the settings file, under a secret
 * kept in the data folder or under a configured password and salt. The fixture starts from a
 * default configuration. Tests store tokens, then drop the state in memory and open the folder
 * again, so that what they read back has to come from disk.
 */
#include "backend/api_config.h"
#include "backend/token_manager.h"
#include "platform/core/frame.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "support/scene_test.h"

#include <fmt/format.h>

namespace kestrava {
namespace {

class TokenManagerTest : public SceneTest {
protected:
    TokenManagerTest() { ApiContext::use({}); }

    // Opens the same folder after the reset, so files survive while everything held in memory is
    // lost.
    void relaunch() {
        resetWorld();
        DataFolder::open(dataFolder.path());
    }
};

TEST_F(TokenManagerTest, TokensAreSavedAtOnceAndEncryptedUnderAPrivateSecret) {
    EXPECT_EQ(TokenManager::AccessToken() + TokenManager::RefreshToken(), "");
    TokenManager::store("first-access", "first-refresh");
    relaunch();
    EXPECT_EQ(TokenManager::AccessToken(), "first-access");
    EXPECT_EQ(TokenManager::RefreshToken(), "first-refresh");
    // Both tokens begin with "first-", so one search shows that neither is in the file as plain
    // text.
    EXPECT_EQ(DataFolder::read(SettingsStore::fileName)->find("first-"), std::string::npos);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(DataFolder::pathOf(TokenManager::secretFile)).permissions(),
              perms::owner_read | perms::owner_write);

    TokenManager::store("", "");
    // The fallback would come back if the key were missing, so this tells a stored value from an
    // absent one.
    EXPECT_EQ(SettingsStore::getString("JWT_AccessToken", "absent"), "");
    EXPECT_EQ(SettingsStore::getString("JWT_RefreshToken", "absent"), "");
}

TEST_F(TokenManagerTest, EachDataFolderHasASecretOfItsOwn) {
    TokenManager::store("first-access", "first-refresh");
    const TemporaryFolder other;
    DataFolder::open(other.path());
    TokenManager::store("other-access", "other-refresh");
    // Without the reset, a secret still held in memory could decrypt the token even if it had
    // never been written to the second folder.
    resetWorld();
    DataFolder::open(other.path());
    EXPECT_EQ(TokenManager::AccessToken(), "other-access");
}

TEST_F(TokenManagerTest, ATokenThatDoesNotDecryptCountsAsAbsent) {
    TokenManager::store("access", "refresh");
    DataFolder::remove(TokenManager::secretFile);
    relaunch();
    EXPECT_EQ(TokenManager::RefreshToken(), "");
    // The first text fails as Base64; the second decodes to three bytes, which is not a whole AES
    // block. Decrypt throws for both, while AccessToken turns the failure into an empty token.
    for (const char* stored : {"not Base64!", "AAAA"}) {
        EXPECT_THROW(TokenManager::Decrypt(stored), Crypto::Error);
        SettingsStore::setString(TokenManager::AccessTokenKey, stored);
        EXPECT_EQ(TokenManager::AccessToken(), "");
    }
}

TEST_F(TokenManagerTest, TheCipherAgreesWithTheOpensslCommand) {
    const ApiConfig config{.tokenPassword = Crypto::toBase64(std::string(32, 'p')),
                           .tokenSalt = Crypto::toBase64(std::string(16, 's'))};
    ApiContext::use(config);
    // PBKDF2 yields 48 bytes, printed as 96 hex digits once the colons and line ends are removed:
    // the first 64 are the AES-256 key, the other 32 the initialization vector. The password and
    // salt go in as their Base64 text, not as the decoded bytes.
    const std::string script = fmt::format(
        "bytes=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:{} -kdfopt salt:{} PBKDF2 "
        "| tr -d ':\\n'); printf 'a token of more than one block' | openssl enc -aes-256-cbc -base64 -A "
        "-K $(echo $bytes | cut -c1-64) -iv $(echo $bytes | cut -c65-96) > {}",
        config.tokenPassword, config.tokenSalt, DataFolder::pathOf("expected"));
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(TokenManager::Encrypt("a token of more than one block"), DataFolder::read("expected"));
    // With a password and salt configured, encrypting creates no secret file.
    EXPECT_FALSE(DataFolder::exists(TokenManager::secretFile));
}

} // namespace
} // namespace kestrava

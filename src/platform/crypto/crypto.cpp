/*
 * Wraps OpenSSL's ciphers, key derivation, Base64 and random source in functions that take and
 * return strings. Encryption and decryption share one routine and differ only in a flag. A failure
 * reported by the library becomes an Error, so callers have no return codes to check.
 */
#include "platform/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace kestrava::Crypto {
namespace {

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int lengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string runCipher(bool encrypting, std::string_view bytes, std::string_view key, std::string_view iv) {
    if (key.size() != keyBytes || iv.size() != ivBytes) throw Error("the key or the IV has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so the output may need one block more than the input. The IV is
    // as long as an AES block, hence the use of its size.
    std::string result(bytes.size() + ivBytes, '\0');
    int body = 0;
    int tail = 0;
    // The steps run from left to right and stop at the first failure; the last one writes behind
    // the bytes that the update has counted in body.
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, input(key), input(iv), encrypting) ||
        !EVP_CipherUpdate(cipher.get(), output(result), &body, input(bytes), lengthOf(bytes)) ||
        !EVP_CipherFinal_ex(cipher.get(), output(result) + body, &tail))
        throw Error(encrypting ? "cannot encrypt" : "the text does not decrypt");
    // Encrypting 20 bytes gives a body of 16 and a tail of 16; decrypting those 32 gives 16 and 4,
    // so 20 again.
    result.resize(body + tail);
    return result;
}

} // namespace

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(output(bytes), lengthOf(bytes)) != 1) throw Error("no source of randomness");
    return bytes;
}

std::string randomGuid() {
    std::string text;
    // 18 bytes make 36 hex digits, the full length of the text. The hyphens and the version then
    // overwrite digits instead of shifting them.
    for (const unsigned char byte : randomBytes(18)) text += fmt::format("{:02x}", byte);
    for (const int position : {8, 13, 18, 23}) text[position] = '-';
    text[14] = '4'; // the version: random
    // The low two bits of the digit's character code choose the variant: 'f' is 102, which gives
    // index 2 and so 'a'.
    text[19] = "89ab"[text[19] & 3];
    return text;
}

std::string deriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), lengthOf(password), input(salt), lengthOf(salt), iterations,
                                lengthOf(key), output(key)))
        throw Error("cannot derive a key");
    return key;
}

std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return runCipher(true, plain, key, iv);
}

std::string decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return runCipher(false, encrypted, key, iv);
}

std::string toBase64(std::string_view bytes) {
    // Every 3 bytes or part of them become 4 characters, and the library adds a closing null: 4
    // bytes need 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The library counts padding as decoded zero bytes: "TQ==" yields 3, less 2 leaves 1. Its
    // failure value of -1 stays negative here.
    const int length = EVP_DecodeBlock(output(bytes), input(text), lengthOf(text)) - padding;
    if (length >= 0) bytes.resize(length);
    // The library overlooks blanks and misplaced padding; the way back does not.
    if (length < 0 || toBase64(bytes) != text) throw Error("the text is not Base64");
    return bytes;
}

} // namespace kestrava::Crypto

// Drawing and hashing passwords, tokens and codes.
#pragma once

#include <string>
#include <string_view>

namespace kestrava::server {

// Argon2id with a fresh salt. Slow by design: hold no lock meanwhile.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

// 256 random bits as text.
std::string drawToken();
// What a code is drawn from: digits and capitals less I, L, O and U, which are read as others. 32 to the 6th is
// about 1.07 billion codes.
constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t codeLength = 6;

std::string drawCode();
// A code as typed, in the form in which it was drawn: capitals, with O read as 0, and I and L as 1.
std::string typedCode(std::string code);
// What is stored in place of a token or a code.
std::string fingerprint(std::string_view secret);

} // namespace kestrava::server

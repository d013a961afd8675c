// Drawing and hashing passwords, tokens and codes.
#pragma once

#include <string>

namespace kestrava::server {

// Argon2id with a fresh salt. Slow by design: hold no lock meanwhile.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

// 256 random bits as text.
std::string drawToken();
// Six random digits.
std::string drawCode();
// What is stored in place of a token or a code.
std::string fingerprint(std::string_view secret);

} // namespace kestrava::server

// What the server accepts as an e-mail address, a password and a name.
#pragma once

#include <string>

namespace kestrava::server {

// The address as it is stored: in lower case. Throws a Rejection when it is not one.
std::string checkedEmail(std::string email);

// Throws a Rejection that lists every field at fault.
void checkSignUp(const std::string& email, const std::string& password, const std::string& username);

} // namespace kestrava::server

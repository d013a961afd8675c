/*
 * Checks what users type before it is used further. Both entry points share isEmail, but
 * checkedEmail throws at once and returns the lower-case form, while checkSignUp gathers the
 * faults of all three fields into one Rejection and changes nothing.
 */
#include "accounts/field_rules.h"

#include "accounts/rejection.h"
#include "wire/names.h"

#include <algorithm>
#include <cctype>

namespace kestrava::server {
namespace {

constexpr std::size_t maxEmailBytes = 254;
constexpr std::size_t maxPasswordBytes = 256;
constexpr const char* badEmail = "That is not a valid email address";

// Control characters could forge lines in the outbox or drive the terminal. UTF-8 has a second set after 0xC2.
bool hasControlCharacter(const std::string& text) {
    unsigned char previous = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x20 || byte == 0x7F || (previous == 0xC2 && byte < 0xA0)) return true;
        previous = byte;
    }
    return false;
}

bool isEmail(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string::npos || at != text.rfind('@')) return false;
    return text.size() <= maxEmailBytes && text.find('.', at + 2) < text.size() - 1 &&
           text.find(' ') == std::string::npos && !hasControlCharacter(text);
}

bool isMixed(const std::string& password) {
    const auto has = [&](int (*kind)(int)) {
        // The byte is unsigned because the character tests are undefined for negative values. A
        // space is not punctuation, so "Abcdef1 " fails where "Abcdef1!" passes.
        return std::ranges::any_of(password, [&](unsigned char byte) { return kind(byte) != 0; });
    };
    return has(std::isupper) && has(std::islower) && has(std::isdigit) && has(std::ispunct);
}

} // namespace

std::string checkedEmail(std::string email) {
    if (!isEmail(email)) throw Rejection{Status::BadRequest, badEmail, {{"email", badEmail}}};
    for (char& letter : email) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return email;
}

void checkSignUp(const std::string& email, const std::string& password, const std::string& username) {
    std::vector<FieldError> errors;
    if (!isEmail(email)) errors.push_back({"email", badEmail});

    // The limit counts bytes, not letters: 128 letters of two bytes each just fit.
    if (password.size() > maxPasswordBytes)
        errors.push_back({"password", "That password is too long"});
    else if (!isMixed(password))
        errors.push_back({"password", "A password needs both cases of letters, a digit and a special character"});

    // The name is shown to opponents, whose game draws it.
    if (std::string fault = wire::nameFault(username); !fault.empty()) errors.push_back({"username", std::move(fault)});

    if (!errors.empty()) throw Rejection{Status::BadRequest, "Please check the form", std::move(errors)};
}

} // namespace kestrava::server

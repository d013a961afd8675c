/*
 * Tests the texts of form fields and collects a message for each broken rule. The email and
 * password validators work out all their conditions first and hand them to check, which keeps the
 * messages of those that failed; the name validator takes its single message from wire::nameFault.
 * FormValidator stores the results by field name and is valid when none holds a message, which
 * includes a form without results.
 */
#include "backend/validation.h"

#include "wire/names.h"

#include <algorithm>
#include <string_view>

namespace kestrava {
namespace {

// Unicode's white space, in UTF-8. A pasted address often brings a no-break space along.
constexpr std::string_view whiteSpace[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\xC2\x85",
                                           "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                           "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                           "\u2029", "\u202F", "\u205F", "\u3000"};

// A raw string, so the backslash and the quote stand for themselves. It ends at the first closing
// parenthesis followed by a quote, so those two must not become neighbours inside it.
constexpr std::string_view specialCharacters = R"(!#$%&()*+,-./:;<=>?@[]^_{|}~"\`)";

// Strips one white space at a time by its full length in bytes, so a no-break space goes as two
// bytes. The empty text is blank.
bool isBlank(std::string_view text) {
    while (!text.empty()) {
        const auto space = std::ranges::find_if(whiteSpace, [&](auto each) { return text.starts_with(each); });
        if (space == std::end(whiteSpace)) return false;
        text.remove_prefix(space->size());
    }
    return true;
}

// ^[^@\s]+@[^@\s]+\.[^@\s]+$, by hand: the standard library's matcher overflows the stack on a long text.
bool isAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    // Exactly one '@', with something before it.
    if (at == 0 || at == text.npos || at != text.rfind('@')) return false;
    return text.find('.', at + 2) < text.size() - 1 &&
           std::ranges::none_of(whiteSpace, [&](auto space) { return text.find(space) != text.npos; });
}

// Looks at single bytes, so an accented capital does not count as an uppercase letter.
bool hasOneIn(std::string_view text, char first, char last) {
    return std::ranges::any_of(text, [&](char letter) { return letter >= first && letter <= last; });
}

struct Rule {
    bool kept;
    std::string message;
};

ValidationResult check(std::initializer_list<Rule> rules) {
    ValidationResult result = ValidationResult::Success;
    for (const Rule& rule : rules) {
        // No rule stops the next: an empty email gets two messages, an empty password five.
        if (!rule.kept) result.ErrorMessage.push_back(rule.message);
    }
    return result;
}

} // namespace

const ValidationResult ValidationResult::Success;

ValidationResult EmailValidator::Validate(const std::string& value) const {
    return check({
        {!isBlank(value), "Email cannot be empty"},
        {isAddress(value), "Email address '" + value + "' is not a valid email address"},
    });
}

ValidationResult PasswordValidator::Validate(const std::string& value) const {
    return check({
        {!isBlank(value), "Password cannot be empty"},
        {hasOneIn(value, 'A', 'Z'), "Password must contain at least one uppercase letter"},
        {hasOneIn(value, 'a', 'z'), "Password must contain at least one lowercase letter"},
        {hasOneIn(value, '0', '9'), "Password must contain at least one numeric digit"},
        {value.find_first_of(specialCharacters) != value.npos, "Password must contain at least one special character"},
    });
}

ValidationResult NameValidator::Validate(const std::string& value) const {
    std::string fault = wire::nameFault(value);
    return fault.empty() ? ValidationResult::Success : ValidationResult{{std::move(fault)}};
}

bool FormValidator::IsValid() const {
    return std::ranges::all_of(Results, [](const auto& entry) { return entry.second.IsValid(); });
}

ValidationResult& FormValidator::resultOf(const std::string& fieldName) {
    const auto found = std::ranges::find_if(Results, [&](const auto& entry) { return entry.first == fieldName; });
    // The reference lasts only until Results grows again, so use it at once, as ValidateField
    // does.
    return (found != Results.end() ? *found : Results.emplace_back(fieldName, ValidationResult{})).second;
}

} // namespace kestrava

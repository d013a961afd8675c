#include "backend/validation.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using Messages = std::vector<std::string>;

TEST(Validation, Emails) {
    const EmailValidator validator;
    for (const char* text : {"a@b.c", "a.b@c.d.e", "a@b..c", "a@b.c.", "\xE6\x84\x9B@b.c"})
        EXPECT_TRUE(validator.Validate(text).IsValid()) << text;
    for (const std::string text :
         {"a", "a@b", "a.b@c", "@b.c", "a@.c", "a@b.", "a@", "a@b@c.d", "a @b.c", "a@b.c\n", "a@b.c\u00A0"}) {
        EXPECT_THAT(validator.Validate(text).ErrorMessage,
                    ElementsAre("Email address '" + text + "' is not a valid email address"));
    }
    for (const std::string text : {"", " \t\u3000"}) {
        EXPECT_THAT(validator.Validate(text).ErrorMessage,
                    ElementsAre("Email cannot be empty", "Email address '" + text + "' is not a valid email address"));
    }
}

TEST(Validation, Passwords) {
    const std::string upper = "Password must contain at least one uppercase letter";
    const std::string lower = "Password must contain at least one lowercase letter";
    const std::string digit = "Password must contain at least one numeric digit";
    const std::string special = "Password must contain at least one special character";
    const Messages all{"Password cannot be empty", upper, lower, digit, special};
    const std::pair<const char*, Messages> cases[] = {
        {"Aa1!", {}},      {"aa1!", {upper}},    {"AA1!", {lower}},
        {"Aaa!", {digit}}, {"Aa1 '", {special}}, {"\u00C9a1\u00A7", {upper, special}},
        {"", all},         {"  ", all}};
    for (const auto& [text, messages] : cases)
        EXPECT_EQ(PasswordValidator().Validate(text).ErrorMessage, messages) << text;

    for (char letter = '!'; letter <= '~'; ++letter) {
        EXPECT_EQ(PasswordValidator().Validate(std::string("Aa1") + letter).IsValid(),
                  std::ispunct(letter) && letter != '\'')
            << letter;
    }
}

TEST(Validation, AFormKeepsTheLatestResultOfEachFieldInFirstOrder) {
    FormValidator form;
    EXPECT_TRUE(form.IsValid());
    form.ValidateField("password", "", PasswordValidator());
    form.ValidateField("email", "a@b.c", EmailValidator());
    EXPECT_FALSE(form.IsValid());
    form.ValidateField("password", "Aa1!", PasswordValidator());
    EXPECT_TRUE(form.IsValid());
    EXPECT_THAT(form.Results, ElementsAre(testing::Key("password"), testing::Key("email")));
}

} // namespace
} // namespace kestrava

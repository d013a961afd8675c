/*
 * Pins down which emails, passwords and names the validators accept and the exact messages, in
 * order, for those they refuse. Each validator is called directly on a text and returns a result
 * with a validity flag and a list of messages; the form validator gathers such results by field
 * name. The last test joins the name rule to the fonts, so that widening the permitted characters
 * without glyphs for them fails here.
 */
#include "backend/validation.h"
#include "platform/ui/font.h"
#include "wire/names.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Messages = std::vector<std::string>;

TEST(Validation, Emails) {
    const EmailValidator validator;
    // The domain needs a dot with at least one character on either side, and nothing stricter:
    // doubled and trailing dots pass, and so does a letter outside ASCII.
    for (const char* text : {"a@b.c", "a.b@c.d.e", "a@b..c", "a@b.c.", "\xE6\x84\x9B@b.c"})
        EXPECT_TRUE(validator.Validate(text).IsValid()) << text;
    // White space is refused anywhere, including a line feed at the very end and the no-break
    // space U+00A0.
    for (const std::string text :
         {"a", "a@b", "a.b@c", "@b.c", "a@.c", "a@b.", "a@", "a@b@c.d", "a @b.c", "a@b.c\n", "a@b.c\u00A0"}) {
        EXPECT_THAT(validator.Validate(text).ErrorMessage,
                    ElementsAre("Email address '" + text + "' is not a valid email address"));
    }
    // Blank text breaks both rules and gets both messages; the ideographic space U+3000 counts as
    // blank too.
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
    // Messages keep this fixed order however many apply. Only ASCII counts: "É" is no uppercase
    // letter and "§" no special character. Neither a space nor an apostrophe is special.
    const std::pair<const char*, Messages> cases[] = {
        {"Aa1!", {}},      {"aa1!", {upper}},    {"AA1!", {lower}},
        {"Aaa!", {digit}}, {"Aa1 '", {special}}, {"\u00C9a1\u00A7", {upper, special}},
        {"", all},         {"  ", all}};
    for (const auto& [text, messages] : cases)
        EXPECT_EQ(PasswordValidator().Validate(text).ErrorMessage, messages) << text;

    // "Aa1" already meets the other rules, so the appended character alone decides. The range is
    // printable ASCII without the space, and the apostrophe is its one punctuation mark that does
    // not count.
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
    // Validating a field again replaces its result but keeps its position: "password" stays ahead
    // of "email", which sorting by key would reverse.
    form.ValidateField("password", "Aa1!", PasswordValidator());
    EXPECT_TRUE(form.IsValid());
    EXPECT_THAT(form.Results, ElementsAre(testing::Key("password"), testing::Key("email")));
}

TEST(Validation, Names) {
    const NameValidator validator;
    EXPECT_TRUE(validator.Validate("Łukasz Żółć").IsValid());
    // U+202E is an invisible control that reverses the direction of the text after it, so a name
    // holding it could be displayed as something else.
    EXPECT_THAT(validator.Validate("x\u202eRogue").ErrorMessage,
                ElementsAre(HasSubstr("Latin, Greek, Cyrillic or kana")));
    EXPECT_THAT(validator.Validate("  ").ErrorMessage, ElementsAre("Choose a name"));
}

// Every character that a name may hold has a picture in each of the fonts, lent by another font or its own.
TEST(Validation, EveryCharacterANameMayHoldIsDrawn) {
    for (const Font font : {Font::Body, Font::Bold, Font::Brush}) {
        // A character without a picture gets the glyph of "?", which is why "?" itself is skipped
        // below.
        const Glyph unknown = findGlyph(font, U'?');
        int drawn = 0;
        for (char32_t character = 0; character < 0x20000; ++character) {
            if (!wire::isNameCharacter(character) || character == U'?') continue;
            const Glyph glyph = findGlyph(font, character);
            // An index means something only within its font, and a glyph may be lent by another
            // one, so both have to match.
            EXPECT_FALSE(glyph.font == unknown.font && glyph.index == unknown.index)
                << "U+" << std::hex << static_cast<std::uint32_t>(character) << " in font " << int(font);
            ++drawn;
        }
        // Keeps the loop from passing without having checked anything, should the name rule accept
        // too few characters.
        EXPECT_GT(drawn, 600);
    }
}

} // namespace
} // namespace kestrava

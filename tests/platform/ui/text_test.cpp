/*
 * Checks text from its bytes to its lines and its editing: UTF-8 is decoded to code points, these
 * are laid out as glyphs in lines, and a line editor changes them key by key. Widths are measured
 * first and then given back as limits, so no test depends on the pixel sizes of a font. The editor
 * tests also use the device's clipboard, which outlives a single key press.
 */
#include "platform/ui/text.h"

#include "platform/input/device.h"
#include "platform/ui/line_editor.h"
#include "platform/ui/utf8.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;

std::vector<std::size_t> lineLengths(const TextLayout& layout) {
    std::vector<std::size_t> lengths;
    for (const TextLine& line : layout.lines) lengths.push_back(line.glyphs.size());
    return lengths;
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé侍🗡"), U"aé侍🗡");
    EXPECT_EQ(encodeUtf8(U"aé侍🗡"), "aé侍🗡");
    // In turn a continuation byte alone, a sequence cut short, an overlong zero, a surrogate and a
    // byte that UTF-8 never uses; each becomes one U+FFFD, and the x after it survives.
    for (const char* broken : {"\x80", "\xe4\xbe", "\xc0\x80", "\xed\xa0\x80", "\xff"})
        EXPECT_EQ(decodeUtf8(std::string(broken) + "x"), U"\ufffdx");
}

TEST(TextLayout, BreaksBetweenWordsAndInsideOneOnlyWhenItMust) {
    const float sixDigits = layOutText(U"000000", Font::Body, 30).extent.x;
    // The space at a break belongs to neither line: ten characters give 5 + 4.
    EXPECT_THAT(lineLengths(layOutText(U"00 00 0000", Font::Body, 30, sixDigits)), ElementsAre(5, 4));
    EXPECT_THAT(lineLengths(layOutText(U"00000000", Font::Body, 30, sixDigits)), ElementsAre(6, 2));
    EXPECT_THAT(lineLengths(layOutText(U"0\n\n0", Font::Body, 30, sixDigits)), ElementsAre(1, 0, 1));
    // Even with no room a line takes one glyph, or the layout could not advance.
    EXPECT_THAT(lineLengths(layOutText(U"00", Font::Body, 30, 0)), ElementsAre(1, 1));
}

TEST(TextLayout, AClockKeepsItsWidthAndMissingCharactersAreBorrowed) {
    EXPECT_EQ(layOutText(U"11:11", Font::Bold, 30).extent, layOutText(U"08:47", Font::Bold, 30).extent);
    EXPECT_EQ(findGlyph(Font::Body, U'侍').font, Font::Brush);
    EXPECT_EQ(findGlyph(Font::Brush, U'é').font, Font::Bold);
}

TEST(TextLayout, TextShrinksBeforeItIsCutAndNeverLeavesItsRoom) {
    Text text("Minamoto no Yoshitsune");
    text.size = 40;
    text.wraps = false;
    const float width = text.neededWidth();
    EXPECT_EQ(text.linesIn({width, 50}).size, 40);
    // All 22 characters remain, at a smaller size.
    EXPECT_THAT(lineLengths(text.linesIn({width * 0.8f, 50})), ElementsAre(22));

    const TextLayout& cut = text.linesIn({width * 0.4f, 50});
    EXPECT_EQ(cut.size, text.smallestSize);
    EXPECT_LE(cut.extent.x, width * 0.4f + 1);
    EXPECT_EQ(cut.lines[0].glyphs.back().glyph.index, findGlyph(Font::Body, U'…').index);
}

TEST(LineEditor, EditsByCharactersWordsAndSelections) {
    LineEditor editor;
    editor.insert("one twö\n 侍");
    editor.press(Key::Backspace, false, false);
    EXPECT_EQ(editor.characters(), U"one twö ");
    // Selects back over "twö ", which the next key cuts. Backspace at the start then removes
    // nothing, and the paste puts the word before "one ".
    editor.press(Key::Left, true, true);
    editor.press(Key::X, true, false);
    editor.press(Key::Home, false, false);
    editor.press(Key::Backspace, false, false);
    editor.press(Key::V, true, false);
    EXPECT_EQ(editor.characters(), U"twö one ");
    editor.press(Key::Delete, true, false);
    EXPECT_EQ(editor.characters(), U"twö  ");
}

TEST(LineEditor, KeepsToItsLimitAndKeepsSecrets) {
    LineEditor editor;
    editor.limit = 6;
    editor.secret = true;
    editor.insert("12345678");
    EXPECT_EQ(editor.characters(), U"123456");
    device().setClipboardText("before");
    editor.selectAll();
    editor.press(Key::C, true, false);
    EXPECT_EQ(device().clipboardText(), "before");
    editor.insert("9");
    EXPECT_EQ(editor.characters(), U"9");
}

} // namespace
} // namespace kestrava

/*
 * Drives the toast controller through simulated time and checks which toasts are on the canvas and
 * where. The fixture builds one controller with a short duration and a simple slot height. The
 * tests then send texts with showToast, advance the clock with stepSeconds or step, and look up
 * the resulting elements, for the timing tests through shown(). The step lengths are chosen around
 * the duration of 2 seconds, so that a check falls while a toast is arriving, leaving or moving
 * up; changing the duration means choosing them again.
 */
#include "backend/error_controller_ui.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"
#include "scenes/toasts.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Toasts : public SceneTest {
protected:
    // The controller member is initialized before this body runs, so these settings are in place
    // before a test shows its first toast.
    Toasts() {
        controller->duration = 2;
        controller->verticalSpacing = 80;
        controller->errorElementTemplate->rectTransform->size.y = 20;
    }

    // The text and the place of each toast, oldest first.
    static std::vector<std::pair<std::string, vec2>> shown() {
        std::vector<std::pair<std::string, vec2>> all;
        for (const auto& toast : findComponents<ErrorElementUI>())
            all.emplace_back(toast->message->text, toast->rectTransform->position);
        return all;
    }

    // A slot is the spacing of 80 plus the height of 20, so slot 2 lies at (0, -200). The factor
    // 100 has to follow those two settings.
    static auto inSlot(const char* text, float slot) { return Pair(text, vec2(0, -100 * slot)); }

    Ref<ErrorControllerUI> controller = buildToasts();
};

TEST_F(Toasts, TheSixthWaitsForAPlaceWhileTheOthersCloseUp) {
    showToast("1", ErrorColor::Red);
    // The head start lets "1" run out at 2 seconds, while the toasts sent now still have most of
    // their time left.
    stepSeconds(1.5f);
    for (const char* text : {"2", "3", "4", "5", "6"}) showToast(text, ErrorColor::Red);
    // No time has passed since the last call, so the newest toast still stands beyond the right
    // edge, where its entrance begins.
    EXPECT_GE(shown().back().second.x, canvasSize().x);
    // At 2.4 seconds "1" is sliding out to the right but still holds its place: the others keep
    // slots 1 to 4, and "6" is not yet among the elements.
    stepSeconds(0.9f);
    EXPECT_THAT(shown(), ElementsAre(Pair("1", testing::Field(&vec2::x, testing::Gt(0))), inSlot("2", 1),
                                     inSlot("3", 2), inSlot("4", 3), inSlot("5", 4)));
    // At 3.2 seconds "1" is gone, each of the others has moved up one slot, and "6" has taken the
    // freed slot 4.
    stepSeconds(0.8f);
    EXPECT_THAT(shown(), ElementsAre(inSlot("2", 0), inSlot("3", 1), inSlot("4", 2), inSlot("5", 3), inSlot("6", 4)));
    stepSeconds(2);
    EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(Toasts, ClosingUpSparesOneThatLeavesAndDoesNotStrandOneThatArrives) {
    showToast("gone", ErrorColor::Red);
    stepSeconds(0.3f);
    showToast("leaving", ErrorColor::Red);
    stepSeconds(2.15f);
    showToast("arriving", ErrorColor::Red);
    // At 2.7 seconds "gone" has been removed and "leaving", shown at 0.3, is past its 2 seconds.
    // It must keep the height of slot 1 on its way out instead of moving up.
    stepSeconds(0.25f);
    EXPECT_EQ(shown().front().first, "leaving");
    EXPECT_EQ(shown().front().second.y, -100);
    stepSeconds(0.8f);
    // The toast was still sliding in when the places above it came free, so it has to finish both
    // movements and end exactly in slot 0.
    EXPECT_THAT(shown(), ElementsAre(inSlot("arriving", 0)));
}

TEST_F(Toasts, ALongTextIsCutByCharactersAndTheBorderTellsTheKind) {
    const auto letters = [](int count) {
        // Each "é" takes two bytes in UTF-8, so 90 of them are 180 bytes; a limit counted in bytes
        // would already cut the first toast.
        std::string text;
        while (count-- > 0) text += "é";
        return text;
    };
    showToast(letters(90), ErrorColor::Green);
    showToast(letters(91), ErrorColor::Red);
    showToast({}, ErrorColor::None);
    const auto toasts = findComponents<ErrorElementUI>();
    EXPECT_EQ(toasts[0]->message->text, letters(90));
    // The three dots count towards the limit: 87 letters and 3 dots make 90 characters.
    EXPECT_EQ(toasts[1]->message->text, letters(87) + "...");
    EXPECT_EQ(toasts[0]->border->color, toasts[0]->green);
    EXPECT_EQ(toasts[1]->border->color, toasts[1]->red);
    EXPECT_EQ(toasts[2]->border->color, toasts[2]->white);
}

// Up to the cut, a toast shows every character at its full size or a little smaller, with no line lost.
TEST_F(Toasts, EveryTextUpToTheCutIsShownWhole) {
    // The fixture's height of 20 serves the slot arithmetic only; whether a text fits has to be
    // judged at the real toast height.
    controller->errorElementTemplate->rectTransform->size.y = toastSize.y;
    const std::string address = "kenji.takahashi.of.the.eastern.provinces@exam";
    const std::vector<std::string> texts = {
        "Email address '" + address + "' is not a valid email address", // 90, as the form says it
        "This email is waiting for its code. Use the same password, or try later",
        "Password must contain at least one special character",
        std::string(90, 'W'),
        std::string(90, 'm'),
    };
    for (const std::string& text : texts) showToast(text, ErrorColor::Red);
    step();
    const auto toasts = findComponents<ErrorElementUI>();
    ASSERT_EQ(toasts.size(), texts.size());
    for (const auto& toast : toasts) {
        const Text& message = *toast->message;
        const vec2 room = RectFrame::around(message.object()).enter(*message.object().get<Rect>()).area.size();
        const TextLayout& shown = message.linesIn(room);
        // Laid out again at the size the toast settled on and at the same width, but with no
        // height given, so equal glyph counts mean that no line was dropped.
        const TextLayout whole = layOutText(decodeUtf8(message.text), message.font, shown.size, room.x);
        const auto glyphs = [](const TextLayout& layout) {
            std::size_t count = 0;
            for (const TextLine& line : layout.lines) count += line.glyphs.size();
            return count;
        };
        // These texts are plain ASCII, so the byte count equals the character count and shows that
        // none exceeds the cut.
        EXPECT_LE(message.text.size(), 90u);
        EXPECT_EQ(glyphs(shown), glyphs(whole)) << message.text;
        EXPECT_GE(shown.size, message.smallestSize) << message.text;
    }
}

TEST_F(Toasts, TheFirstControllerKeepsItsToastsAndQueueAcrossScenes) {
    // With a single place, the second toast has to wait in the queue while the scene changes.
    controller->maxVisibleErrors = 1;
    showToast("shown", ErrorColor::Red);
    showToast("queued", ErrorColor::Red);
    SceneLoader::add({.key = "Next", .build = [] { buildToasts(); }});
    SceneLoader::load("Next");
    stepSeconds(1);
    // The next scene builds a controller of its own, yet only the first is found afterwards, and
    // it is the same object.
    EXPECT_THAT(findComponents<ErrorControllerUI>(), ElementsAre(controller));
    EXPECT_THAT(shown(), ElementsAre(inSlot("shown", 0)));
    stepSeconds(2.2f);
    EXPECT_THAT(shown(), ElementsAre(inSlot("queued", 0)));
}

} // namespace
} // namespace kestrava

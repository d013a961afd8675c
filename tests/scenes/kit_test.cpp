// The themed controls, worked through the driver as a player would.
#include "driver/journey.h"
#include "platform/input/on_screen_keyboard.h"
#include "scenes/kit/panel.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each test builds its own controls in a callback run by start(), and keeps Refs to those it wants
// to inspect after driving the game by name.
class KitTest : public Journey {
protected:
    Game& show(const std::function<void(Panel)>& build) {
        return start([&] { build(Panel::canvas("Canvas").body().sheet().size(900, 800)); });
    }
};

TEST_F(KitTest, CopiesOfATemplateWorkOnTheirOwn) {
    std::vector<Ref<SceneObject>> rows;
    Game& game = show([&](Panel sheet) {
        const Panel row = Panel::makeTemplate("Entry").asRow();
        row.dropdown("Clan", {"None", "Satoshi"});
        row.field("Name");
        // The button is tied to the template's row, yet in a copy it must close that copy.
        // Otherwise the tap on Remove below would leave rows[0] active.
        row.button("Remove").closes(row);
        for (int count = 0; count < 2; ++count) rows.push_back(row.object()->copy(sheet.content()));
    });
    // The suffix #2 picks the second match, which is the control in rows[1]; the plain name Remove
    // further down reaches rows[0].
    game.tap("Clan#2");
    game.tap("Satoshi");
    game.fill("Name#2", "Tomoe");
    EXPECT_EQ(rows[0]->getInTree<Dropdown>()->selected(), 0);
    EXPECT_EQ(rows[1]->getInTree<Dropdown>()->selected(), 1);
    EXPECT_EQ(rows[0]->getInTree<TextField>()->text(), "");

    game.tap("Remove");
    EXPECT_FALSE(rows[0]->active());
    EXPECT_TRUE(game.sees("Tomoe") && game.sees("Satoshi"));
}

TEST_F(KitTest, ALongDropdownScrollsAndATapOutsideOnlyClosesIt) {
    std::vector<int> chosen;
    Ref<Toggle> toggle;
    Game& game = show([&](Panel sheet) {
        toggle = sheet.toggle("Blood");
        std::vector<std::string> years;
        // Counts down from 2025 to 1926, which makes 100 entries.
        for (int year = 2025; year > 1925; --year) years.push_back(std::to_string(year));
        sheet.dropdown("Year", years).get<Dropdown>()->changed.add([&](int index) { chosen.push_back(index); });
    });
    game.tap("Year");
    game.tap("1950");
    game.tap("Year");
    // While the list is open it covers the toggle, so the driver refuses the tap with an error.
    // The tap at 5,5 closes the list without choosing, and only then can the toggle be reached.
    EXPECT_THAT([&] { game.tap("Blood"); }, ThrowsMessage<GameError>(HasSubstr("covered")));
    game.tap("5,5");
    game.tap("Blood");
    // 2025 - 1950 = 75, reported once: opening the list again and closing it from outside adds no
    // second entry.
    EXPECT_THAT(chosen, ElementsAre(75));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(KitTest, RangeHandlesNeverCrossAndCanBePartedAgain) {
    Ref<RangeSlider> range;
    Game& game = show([&](Panel sheet) { range = sheet.rangeSlider("Level", 1, 11); });
    game.drag("Level/High", "Track@0.5,0.5");
    // High stands at 1 + 0.5 * 10 = 6. Low is pulled far beyond the end of the track but stops
    // there.
    game.drag("Level/Low", "Track@2,0.5");
    EXPECT_EQ(vec2(range->low(), range->high()), vec2(6, 6));
    // Both handles now share one spot. Dragging down from it moves the low end, to 1 + 0.2 * 10 =
    // 3, even though the drag names High; otherwise the two would be stuck together.
    game.drag("Level/High", "Track@0.2,0.5");
    EXPECT_EQ(vec2(range->low(), range->high()), vec2(3, 6));
}

TEST_F(KitTest, APasswordStaysMaskedAndKeepsTheKeyboardInStep) {
    Ref<TextField> field;
    Game& game = show([&](Panel sheet) {
        field = sheet.field("Password");
        field->setPassword(true);
    });
    game.tap("Password");
    const auto keyboard = OnScreenKeyboard::open(field->text(), true);
    game.type("kätana");
    game.key("Home");
    game.key("Delete");
    // Deleting the first letter leaves five characters, and so five dots, although the ä takes two
    // bytes in UTF-8.
    EXPECT_TRUE(game.sees("•••••") && !game.sees("tana"));
    game.key("Enter");
    // Enter has ended the editing, so this text must reach neither the keyboard nor the field. The
    // mask is lifted below to read the field itself.
    game.type("lost");
    EXPECT_EQ(keyboard->status, OnScreenKeyboard::Status::Done);
    EXPECT_EQ(keyboard->text, "ätana");
    field->setPassword(false);
    EXPECT_TRUE(game.sees("ätana") && !game.sees("lost"));
}

TEST_F(KitTest, TheCaretOfALongTextStaysInTheField) {
    Ref<TextField> field;
    Game& game = show([&](Panel sheet) { field = sheet.field("Name"); });
    game.fill("Name", std::string(200, 'W'));
    // Visits both ends of the text, since the caret has to be brought into view in either
    // direction.
    for (const char* key : {"End", "Home"}) {
        game.key(key);
        EXPECT_TRUE(field->object().get<Rect>()->screenArea().contains(field->caret->screenPosition())) << key;
    }
}

TEST_F(KitTest, TheNextControlBelowSkipsWhatIsDisabled) {
    Ref<Control> first, last;
    show([&](Panel sheet) {
        first = sheet.field("E-mail");
        sheet.button("Resend").get<Button>()->interactable = false;
        last = sheet.button("Continue");
    });
    // The disabled Resend button lies between the two and is passed over. Below the last control
    // there is nothing, which gives an empty Ref.
    EXPECT_EQ(first->nextBelow().get(), last.get());
    EXPECT_FALSE(last->nextBelow());
}

TEST_F(KitTest, EscapeAnswersOnlyTheTopmostPopup) {
    Game& game = start([] {
        const Panel screen = Panel::canvas("Canvas").screen("Screen");
        screen.backButton().closes(screen);
        const Panel ask = screen.button("Delete");
        ask.opens(screen.confirmation("Sure?", "It cannot be undone.", "Yes").popup);
    });
    game.tap("Delete");
    EXPECT_TRUE(game.sees("undone") && !game.sees("Delete"));
    // The first Escape closes only the confirmation, which uncovers Delete again. The second
    // reaches the screen's back button and leaves nothing to see.
    game.key("Escape");
    EXPECT_TRUE(game.sees("Delete"));
    game.key("Escape");
    EXPECT_EQ(game.see(), "");
}

} // namespace
} // namespace kestrava

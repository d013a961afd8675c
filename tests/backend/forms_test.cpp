// The page history, and the helpers of the forms' fields.
#include "backend/base_page_ui.h"
#include "backend/form_helpers.h"
#include "driver/journey.h"
#include "platform/input/on_screen_keyboard.h"
#include "scenes/kit/panel.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

class PageHistory : public SceneTest {
protected:
    PageHistory() {
        // Opened in this order, c ends up on top and a at the bottom.
        for (const auto& page : {a, b, c}) page->Open();
    }

    // Joins the names of all pages found, so a single letter also says that no second page is
    // showing.
    static std::string shown() {
        std::string names;
        for (const auto& page : findComponents<BasePageUI>()) names += page->object().name;
        return names;
    }

    Ref<BasePageUI> a = make<BasePageUI>("a"), b = make<BasePageUI>("b"), c = make<BasePageUI>("c");
};

TEST_F(PageHistory, GoesBackPageByPageUntilNoneIsLeft) {
    // The last two steps go back with nothing left, which must change nothing.
    for (const char* expected : {"c", "b", "a", "", ""}) {
        EXPECT_EQ(shown(), expected);
        BasePageUI::GoBack();
    }
    BasePageUI::GoHome();
    EXPECT_FALSE(BasePageUI::Current());
}

TEST_F(PageHistory, HomeIsTheLowestPageThatStillExists) {
    // With the lowest page gone, b is the oldest one left and becomes home.
    a->object().destroyNow();
    BasePageUI::GoHome();
    EXPECT_EQ(shown(), "b");
    // Going home has dropped c from the history, so one step back from b leaves no page.
    BasePageUI::GoBack();
    EXPECT_FALSE(BasePageUI::Current());
}

class FormHelpers : public Journey {
protected:
    // The lambda that builds the form assigns these two, so they must be declared before `game`:
    // members are constructed in the order of their declaration.
    Ref<TextField> name, secret;
    Game& game = start([this] {
        const Panel form = Panel::canvas("Form").sheet().width(800);
        form.add<TabNavigator>();
        name = form.field("Name", "Who?");
        secret = form.field("Secret");
        secret->setPassword(true);
        for (const auto& field : {name, secret}) field->object().add<ForceKeyboard>();
    });
};

TEST_F(FormHelpers, TabMovesDownAndTheKeyboardFollows) {
    // With no field in focus, Tab has nowhere to start from and picks none.
    game.key("Tab");
    EXPECT_FALSE(Control::focused());

    game.fill("Name", "Aiko");
    const auto first = OnScreenKeyboard::current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->placeholder, "Who?");
    EXPECT_FALSE(first->secure);
    // A tap on the field that already has the focus keeps its keyboard instead of opening another.
    game.tap("Name");
    EXPECT_EQ(OnScreenKeyboard::current(), first);

    // The first Tab moves from Name to Secret. The second finds no field below and stays, so the
    // typing lands in Secret.
    game.key("Tab");
    game.key("Tab");
    game.type("hush");
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(OnScreenKeyboard::current()->secure);
    EXPECT_EQ(name->text() + " " + secret->text(), "Aiko hush");

    // Hiding the field in focus takes its keyboard away too.
    secret->object().setActive(false);
    EXPECT_FALSE(OnScreenKeyboard::current());
}

TEST_F(FormHelpers, TheFieldTakesTheKeyboardsTextUntilItCloses) {
    game.tap("Name");
    const auto keyboard = OnScreenKeyboard::current();
    keyboard->text = "Aiko";
    // The field takes over the text while the game runs, so some time has to pass before it can be
    // checked.
    game.wait(0.1f);
    keyboard->close(OnScreenKeyboard::Status::Done);
    // Text set after the closing must not arrive. The wait that follows gives it the time to do so
    // if it could.
    keyboard->text = "too late";
    game.wait(0.1f);
    EXPECT_EQ(name->text(), "Aiko");
}

} // namespace
} // namespace kestrava

// The popup that lists the device's accounts.
#include "player/account_creator.h"
#include "player/account_switcher.h"
#include "scenes/menu/avatar_picture.h"
#include "scenes/menu/menu_scene.h"
#include "shell/panel_widgets.h"

namespace kestrava {
namespace {

// Each field of the AccountButton is pointed at a part of this row, so code that holds the button
// never has to search the row for them. The name and the note start empty.
Ref<AccountButton> makeRowTemplate() {
    const Panel row = Panel::makeTemplate("Account").asRow(24).padding({14, 10, 36, 10}).background("card_ink");
    const Ref<AccountButton> button = row.add<AccountButton>();
    button->button = row.tappable();
    button->background = row.image("card_red").stretch();
    button->icon = addAvatarPicture(row, 92);
    // An avatar picture shows the current account's face by default. A row may stand for another
    // account, so that loading is turned off here.
    button->icon->loadMyAvatarWhenEnabled = false;
    button->nameText = row.text({}).font(Font::Bold).textSize(38).fillWidth().oneLine();
    button->hash = row.note({});
    return button;
}

} // namespace

void buildAccountSwitcher(MenuScene& menu) {
    AccountSwitcher& switcher = *menu.accountSwitcher;
    const Panel popup = menu.popups.popup("Accounts", 1040).hidden();
    popup.closeButton();
    switcher.accountSwitchingPopup = popup;
    // The choice is set again at each opening, so one left over from an earlier visit does not
    // linger.
    popup.add<DefaultEventListener>()->enabledEvent.add(menu.accountSwitcher, &AccountSwitcher::chooseCurrent);
    switcher.accountButtonTemplate = makeRowTemplate();

    // The question is a child of the same column that becomes buttonHolder, so the holder contains
    // more than account rows.
    const Panel rows = popup.column(10);
    rows.note("Who takes the field?").align(Anchor::center);
    switcher.buttonHolder = rows;

    const Panel confirm = popup.button("Switch").onClick(menu.accounts, &Accounts::SwitchAccount);
    switcher.switchButtonImage = confirm.image("button_red").stretch();
    // The red image is added after the button's label and would cover it. As the first sibling it
    // lies behind.
    switcher.switchButtonImage->object().setSiblingIndex(0);

    const Panel more = popup.row();
    // The account form must exist by now, which is why buildMainMenu calls buildAccountForm first.
    more.button("New account", Tone::Paper)
        .fillWidth()
        .withIcon("plus")
        .onClick(menu.accountForm, &AccountCreator::begin);
    const Panel signIn = more.button("Sign in", Tone::Paper).fillWidth().withIcon("online");
    signIn.onClick(menu.accountSwitcher, &AccountSwitcher::OpenAccountCreationPanel);

    switcher.youHaveTooMuchAccountPopup =
        menu.notice("No room", "This device holds four accounts at most. Delete one to make another.");
}

} // namespace kestrava

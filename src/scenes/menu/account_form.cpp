// The way to an account without a server: the clan page, the form, and then the avatar page.
#include "platform/core/game_clock.h"
#include "player/account_creator.h"
#include "player/avatar_list_generator.h"
#include "player/clan_chooser.h"
#include "scenes/kit/choice_dropdown.h"
#include "scenes/menu/menu_scene.h"
#include "shell/main_menu_panel_switcher.h"

namespace kestrava {
namespace {

// Counts up or down, both ends included. numbers("Day", 1, 31) gives 32 options, and the index of
// each is the day itself, because the empty choice takes index 0. The loop stops one step past the
// last number, so equal ends give that one number.
std::vector<std::string> numbers(std::string emptyChoice, int first, int last) {
    std::vector<std::string> options{std::move(emptyChoice)};
    const int step = first < last ? 1 : -1;
    for (int number = first; number != last + step; number += step) options.push_back(std::to_string(number));
    return options;
}

int thisYear() {
    using namespace std::chrono;
    // The local date decides, so the list of years moves on at the player's own midnight.
    return static_cast<int>(year_month_day(floor<days>(GameClock::localTime())).year());
}

// Builds the inputs and hands each to the form, which holds them from then on. Every assignment
// turns a Panel into the component that the field asks for, and throws if the piece has none.
void addFields(Panel sheet, Ref<AccountCreator> form) {
    const Panel words = sheet.row(28);
    form->select_name = words.field("Name", "What your enemies will call you");
    form->select_name->setLimit(20);
    form->select_email = words.field("E-mail", "you@example.com");
    form->select_email->setLimit(254);
    // Submitting the name moves on to the e-mail field.
    form->select_name->submitted.add(form->select_email, &Control::focus);

    const Panel born = sheet.row(28);
    form->select_day = addChoiceDropdown(born, "Day of birth", numbers("Day", 1, 31));
    form->select_month = addChoiceDropdown(born, "Month of birth",
                                           {"Month", "January", "February", "March", "April", "May", "June", "July",
                                            "August", "September", "October", "November", "December"});
    // Runs backwards from this year, so the newest comes first; with 110 years back there are 111
    // to choose from.
    form->select_year = addChoiceDropdown(born, "Year of birth", numbers("Year", thisYear(), thisYear() - 110));

    // Lined up at the bottom because the dropdown and the bare button beside it need not be
    // equally high.
    const Panel clan = sheet.row(28).align(Anchor::bottom);
    form->select_clan = addChoiceDropdown(clan, "Clan", {"Choose", "Minamoto", "Satoshi", "Shimazu"});
    form->select_clan->changed.add(form, &AccountCreator::chooseClan);
    const Panel banner = clan.button("NO CLAN").named("Clan banner").height(Theme::touchSize).fillWidth();
    // The same button serves as background and as name: each assignment picks the component of its
    // own type, searching from the button downwards.
    form->clanBackground = banner.withIcon("people").onClick(form, &AccountCreator::ChooseArmy);
    form->clanName = banner;
    form->blackBack = Theme::sprite("button_ink");
    form->redBlack = Theme::sprite("button_red");
}

void addClanPage(const MenuScene& menu, Ref<AccountCreator> form) {
    const Ref<ClanChooser> chooser = buildClanPage(menu.canvas);
    // Wraps the page that already exists, to find its children and add to it; nothing is copied.
    const Panel page(&chooser->object());
    form->clanChooserPanel = page;
    page.backButton().onClick(form, &AccountCreator::cancel);
    // The name must match the button made by buildClanPage(), or child() throws.
    page.child("Join this clan").onClick(form, [form, chooser] {
        // The clans start at 1 in the form's dropdown, where 0 is "Choose", so the chooser's index
        // 0 becomes 1. The clan is set before the form is opened again.
        form->chooseClan(chooser->ChosenClanIndex() + 1);
        form->mainMenuPanelSwitcher->OpenPanel(&form->object());
    });
}

void addAvatarPage(const MenuScene& menu, Ref<AccountCreator> form) {
    const Ref<AvatarListGenerator> page = buildAvatarPage(menu.canvas, menu.panels->mainMenuScreen);
    // The handler runs long after the building is done, so it keeps its own refs to the switcher
    // and the page and not the menu. It goes back to the main screen first and then puts the
    // avatar page in place of the page before it.
    form->accountCreated.add(menu.panels, [panels = menu.panels, page] {
        panels->BackToMainScreen();
        page->previousPage->setActive(false);
        page->object().setActive(true);
    });
}

} // namespace

void buildAccountForm(MenuScene& menu) {
    const Panel screen = menu.screen("New account");
    // The form sits on the screen's own object, which is why opening &form->object() shows the
    // whole screen.
    const Ref<AccountCreator> form = menu.accountForm = screen.add<AccountCreator>();
    form->accounts = menu.accounts;
    form->mainMenuPanelSwitcher = menu.panels;
    // The back button comes with the screen; cancel is added to its click.
    screen.child("Back").onClick(form, &AccountCreator::cancel);

    // This padding replaces the 52 units that sheet() sets.
    const Panel sheet = screen.body().sheet().width(1300).padding(68).spacing(28);
    addFields(sheet, form);
    sheet.note("This account is kept on this device and needs no server.").align(Anchor::center);
    const Panel create = sheet.button("Create account", Tone::Red).size(520, 112).textSize(42);
    create.onClick(form, &AccountCreator::SaveAccountInfo);

    form->notAllFieldsAreFilled =
        menu.notice("Not yet", "Fill in every field: a name, an e-mail address, a real date of birth and a clan.");
    form->chooseClanPopup = menu.notice("No clan", "Choose the clan that you will fight for.");
    form->ageRestrictedArea = menu.notice("Too young", "Kestrava is for players aged 18 and over.");
    // Both pages come after the form has its switcher and fields, since their handlers work
    // through it.
    addClanPage(menu, form);
    addAvatarPage(menu, form);
}

} // namespace kestrava

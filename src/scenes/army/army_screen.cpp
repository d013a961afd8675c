/*
 * Lays out the army editor and connects its widgets to an ArmyController. buildArmyScreens creates
 * the screen and the controller first, because the builders receive the controller, store widgets
 * in its fields and bind buttons to its methods. The formation and the chosen character share the
 * left column, with the lists to their right; the filter and the popups are added to the screen
 * itself. The character screen is a separate screen on the same canvas, and its back button
 * returns through the switcher.
 */
#include "scenes/army/army_screen.h"

#include "player/character_progress.h"
#include "scenes/army/army_cards.h"
#include "scenes/army/army_pieces.h"
#include "scenes/army/character_screen.h"
#include "scenes/kit/choice_dropdown.h"
#include "screens/army_preloader.h"
#include "screens/character_drop_holder.h"
#include "screens/character_panel.h"
#include "screens/character_shower.h"
#include "screens/filter_panel.h"
#include "shell/look_widgets.h"
#include "shell/main_menu_panel_switcher.h"

#include <fmt/core.h>

namespace kestrava {
namespace {

constexpr float rosterWidth = 530;
// The squares of one rank. Place p stands in file p % 8, and the second rank starts at place 8.
constexpr int files = 8;

// Places count from 0, the object names from 1: place 0 is "Square 1". The role comes from
// Army::roleAt and is given both to the label and to the drop holder, so the two agree.
Panel addSquare(Panel grid, int place) {
    const Characters::Role role = Army::roleAt(place);
    const Panel square = grid.image("slot_ink").named("Square " + std::to_string(place + 1)).tappable();
    const Color faint(vec3(Theme::paper), 0.55f);
    square.icon("plus", 56).at(Anchor::center, {0, 20}).color(faint);
    square.note(memberName(role)).at(Anchor::bottom, {0, 30}).color(faint);
    square.add<ArmyRoleHolder>();

    // The square is its own button, and the holder gets both sprites, the dark one being what the
    // square starts with.
    const Ref<CharacterDropHolder> holder = square.add<CharacterDropHolder>();
    holder->squareView = true;
    holder->role = role;
    holder->blackSquare = Theme::sprite("slot_ink");
    holder->redSquare = Theme::sprite("slot_red");
    holder->button = square;
    return square;
}

void buildFormation(Panel column, Ref<ArmyController> editor) {
    const Panel sheet = column.sheet(Tone::Ink).named("Formation").fillHeight().padding({36, 112, 36, 60});
    sheet.align(Anchor::center);
    sheet.heading("Formation").at(Anchor::topLeft, {56, -42});
    const Panel grid = sheet.grid(armySquareSize, files, 2);
    // Added in order of place, so an index into curCharacters is also a place in the army. The
    // loop over the files below depends on this.
    for (int place = 0; place < Army::size; ++place) editor->curCharacters.push_back(addSquare(grid, place));
    sheet.note("Drag a warrior to a square of the same role, or tap one and then the other.")
        .at(Anchor::bottomRight, {-56, 34});

    const Ref<FancyViewSwitch> view = grid.add<FancyViewSwitch>();
    const Panel viewLink = sheet.link(FancyViewSwitch::CLASSICVIEW).named("View").at(Anchor::topRight, {-44, -24});
    viewLink.textSize(26).onClick(view, &FancyViewSwitch::SwitchView);
    view->gridLayout = grid;
    view->buttonText = viewLink;
    // Lists the squares file by file instead of rank by rank: 0, 8, 1, 9 and so on to 7, 15. This
    // needs an army of at least 16 places, since the index is not checked.
    for (int file = 0; file < files; ++file) {
        for (const int place : {file, file + files})
            view->roles.push_back(editor->curCharacters[place]->object().get<Rect>());
    }
}

// A portrait with the name, class and level beside it.
Ref<CharacterShower> addShower(Panel row, float portraitSize) {
    // The component sits on the row that holds its parts. Both the chosen character and the
    // recruit popup use this, with portraits of 200 and 240.
    const Ref<CharacterShower> shower = row.add<CharacterShower>();
    shower->figureIcon = addPortrait(row, portraitSize);
    const Panel words = row.column(0).fillWidth();
    shower->nameText = words.heading({}).font(Font::Brush).textSize(64).oneLine();
    shower->classText = words.text({}).font(Font::Bold).oneLine();
    shower->levelText = words.note({}).oneLine();
    return shower;
}

// The row is a card of fixed height, so the formation above it, which fills the height, takes what
// is left of the column.
void buildChosen(Panel column, Ref<ArmyController> editor) {
    const Panel sheet = column.card(Tone::Paper).named("Chosen").height(256).padding({30, 0, 36, 0}).spacing(32);
    editor->characterShower = addShower(sheet, 200);
    const Panel buttons = sheet.column(10).width(380);
    buttons.button("Character").withIcon("person").onClick(editor, &ArmyController::CharacterButtonClicked);
    buttons.button("Save army", Tone::Red).withIcon("save").onClick(editor, &ArmyController::SaveArmy);
}

void buildLists(Panel row, Ref<ArmyController> editor) {
    const Panel sheet = row.sheet(Tone::Ink).named("Lists").width(rosterWidth).fillHeight().spacing(14);
    // The sheet is tappable because it also serves as the button of the drop holder made below.
    sheet.padding({40, 44, 30, 40}).tappable().get<Button>()->showsState = false;
    const Panel tabs = addTabs(sheet, {"Roster", "Recruit"}).padding({0, 0, 10, 0});
    const Panel roster = sheet.scrollList(8).named("Roster list").align(Anchor::topLeft);
    const Panel recruits = sheet.scrollList(8).named("Recruit list").align(Anchor::topLeft);
    addEmptyNote(roster, "Nobody here. Recruit more warriors, or clear the filter.");
    addEmptyNote(recruits, "Nobody here. All have joined you, or the filter hides them.");
    // Same order as the tab labels above: the roster belongs to the first tab, the recruits to the
    // second.
    setPages(tabs, {{roster}, {recruits}});

    editor->freeCharactersHolder = roster.content();
    editor->charactersToBuyHolder = recruits.content();
    editor->characterDisplayTemplate = makeRosterCard();
    editor->characterToBuyDisplayTemplate = makeRecruitCard();
    // The whole sheet is the holder's button, but its holderTransform is the roster's content, the
    // same object as freeCharactersHolder. The recruits' list has no drop holder.
    editor->allCharactersHolder = sheet.add<CharacterDropHolder>();
    editor->allCharactersHolder->holderTransform = roster.content();
    editor->allCharactersHolder->button = sheet;
}

Panel buildFilter(Panel screen, Ref<ArmyController> editor) {
    // The component sits on the screen and not on the popup, which is hidden at first.
    const Ref<FilterPanel> filter = screen.add<FilterPanel>();
    const Panel popup = screen.popup("Filter", 860).hidden().spacing(14);
    // The lists start with "Any" alone; this function adds no other choices.
    filter->roleDropdown = addChoiceDropdown(popup, "Role", {"Any"});
    filter->classDropdown = addChoiceDropdown(popup, "Class", {"Any"});
    filter->weaponDropdown = addChoiceDropdown(popup, "Weapon", {"Any"});

    const Panel levels = popup.rangeSlider("Level", 1, CharacterProgress::highestLevel);
    filter->rangeSlider = levels;
    // The label is captured as a Ref by value, because the handler stays registered on the slider
    // after this function has returned.
    const auto showLevels = [label = Ref<Text>(levels.child("Label"))](float low, float high) {
        label->text = fmt::format("Level {} to {}", low, high);
    };
    filter->rangeSlider->changed.add(showLevels);
    // Called once by hand to give the label its first words, for the full range from 1 to the
    // highest level.
    showLevels(1, CharacterProgress::highestLevel);

    const Panel buttons = popup.row();
    // Clearing has two handlers, one on the panel and one on the editor, and closes the popup as
    // well.
    const Panel clear = buttons.button("Clear").fillWidth().closes(popup);
    clear.onClick(filter, &FilterPanel::ClearAll).onClick(editor, &ArmyController::ClearFilters);
    const Panel apply = buttons.button("Apply", Tone::Red).fillWidth().closes(popup);
    // One press runs both ApplyFilter and ApplyBuyFilter, so neither can be applied here without
    // the other.
    apply.onClick(filter, &FilterPanel::ApplyFilter).onClick(filter, &FilterPanel::ApplyBuyFilter);
    popup.closeButton();
    return popup;
}

void buildPopups(Panel screen, Ref<ArmyController> editor) {
    editor->notCompletedPopup = addPassingNotice(screen, "Fill every square to save the army", "warning");
    editor->armySavedPopup = addPassingNotice(screen, "Army saved", "check");

    // There are three answers: save and leave, leave without saving, or close the popup, which
    // calls neither handler.
    const Confirmation leaving =
        screen.confirmation("Save changes?", "Keep this formation for your next battle?", "Save", "Don't save");
    leaving.yes.onClick(editor, &ArmyController::SaveAndExit);
    // Without its shortcut, this button has to be pressed itself, so a key cannot choose to leave
    // unsaved changes behind.
    leaving.no.onClick(editor, &ArmyController::ExitWithoutSave).get<Button>()->shortcut.reset();
    leaving.popup.closeButton();
    // Two fields of the controller share this one popup, so hiding it through one hides it for the
    // other too.
    editor->saveChangesPopup = editor->areYouWantToSaveChanges = leaving.popup;

    const Confirmation buying = screen.confirmation("Recruit", "Take this warrior into your roster?", "Hire");
    const Panel recruit = buying.popup.row(28);
    // The row was appended after everything the confirmation already contains. Index 1, counted
    // from 0, moves it up to second among the popup's children.
    recruit.object()->setSiblingIndex(1);
    editor->recruitShower = addShower(recruit, 240);
    buying.yes.onClick(editor, &ArmyController::ConfirmCharacterBuying);
    buying.no.get<Button>()->shortcut.reset();
    buying.popup.closeButton();
    editor->areYouSureToBuyPopup = buying.popup;
}

} // namespace

// The caller gets the controller, already tied to the switcher and the accounts. The editor's
// screen starts hidden and is handed to the switcher as its armyPanel.
Ref<ArmyController> buildArmyScreens(Panel canvas, Ref<MainMenuPanelSwitcher> switcher, Ref<Accounts> accounts,
                                     Ref<Camera> mainCamera) {
    const Panel screen = canvas.screen("Army editor").hidden();
    const Ref<ArmyController> editor = screen.add<ArmyController>();
    editor->menuPanelSwitcher = switcher;
    editor->accounts = accounts;
    switcher->armyPanel = screen;

    screen.dim(0.35f);
    const Panel frame = addCentredFrame(screen);
    frame.header("Army");
    frame.backButton().onClick(editor, &ArmyController::BackToGameButtonHandler);
    const Panel body = frame.body().asRow(14);
    const Panel left = body.column(14).fillWidth().fillHeight();
    buildFormation(left, editor);
    buildChosen(left, editor);
    buildLists(body, editor);
    const Panel filterButton =
        frame.button("Filter").withIcon("filter").at(Anchor::topRight, {-Theme::screenMargin, -34});
    // The popup's parent is the whole screen, although the button that opens it stands in the
    // centred frame.
    filterButton.opens(buildFilter(screen, editor));
    buildPopups(screen, editor);

    // Built on the canvas beside the editor, not inside it, so hiding the editor does not hide
    // this screen. The controller keeps it as characterPanel.
    const Panel characterScreen = buildCharacterScreen(canvas, mainCamera, true);
    characterScreen.child("Back").onClick(switcher, &MainMenuPanelSwitcher::GoToTheArmyScreen);
    editor->characterPanel = characterScreen;
    // On an object of its own, outside the hidden screen, so the preloader does not depend on the
    // editor being shown.
    SceneObject::create("Army preloader")->add<ArmyPreloader>();
    return editor;
}

} // namespace kestrava

// The battle screen: where to fight, and against whom.
#include "scenes/menu/choice_card.h"
#include "scenes/menu/menu_scene.h"
#include "shell/environment_chooser.h"
#include "shell/main_menu_panel_switcher.h"
#include "shell/panel_widgets.h"

namespace kestrava {
namespace {

// The card's description and picture stay with the card. The chooser receives the scene to load
// and the three parts it needs to mark a choice. A picture named "beach" is read from
// "places/beach".
EnvironmentChooser::ClanButton addPlaceCard(Panel row, SceneName scene, const std::string& name,
                                            const std::string& picture, std::string description) {
    const ChoiceCard choice = addChoiceCard(row, name, std::move(description), {528, 352});
    choice.picture.image("places/" + picture).stretch();
    return {scene, choice.card, choice.title, choice.outline};
}

// Builds the two tabs, and below them two notes that belong to one tab each. The element gets both
// highlights and both notes, so a switch can change the pair together.
Ref<OptionElement> addOpponentSwitch(Panel parent) {
    const Panel column = parent.column(10).fillWidth();
    const Ref<OptionElement> opponent = column.add<OptionElement>();
    const std::vector<Panel> tabs = column.tabs({"On this device", "Online"});
    const auto highlight = [](Panel tab) -> Ref<Image> {
        // The highlight's object is made active before its image is handed over, since an image on
        // an inactive object would not be drawn whatever the element did with it.
        tab.child("Highlight").object()->setActive(true);
        return tab.child("Highlight");
    };
    opponent->resourcesImage = highlight(tabs[0].withIcon("engine"));
    opponent->activityImage = highlight(tabs[1].withIcon("online"));
    opponent->resourcesPanel = column.note("Fight the computer, or a friend beside you.").align(Anchor::center);
    opponent->activityPanel = column.note("Wait for an opponent on the server.").align(Anchor::center);
    tabs[0].onClick(opponent, &OptionElement::SwitchToResourcesPanel);
    tabs[1].onClick(opponent, &OptionElement::SwitchToActivityPanel);
    // This is the handler of the first tab, so the switch starts just as if "On this device" had
    // been pressed. It comes last because the element's images and panels must be set by then.
    opponent->SwitchToResourcesPanel();
    return opponent;
}

} // namespace

void buildBattleScreen(MenuScene& menu) {
    const Panel screen = menu.screen("Battle");
    // The panel switcher is given the screen here. GoToBattleScreen, behind the "Battle" entry of
    // the main screen, belongs to the same switcher.
    menu.panels->chooseEnvironment = screen;
    const Ref<EnvironmentChooser> chooser = screen.add<EnvironmentChooser>();
    chooser->redTitle = Theme::sprite("title_red");
    chooser->blackTitle = Theme::sprite("title_ink");

    const Panel column = screen.body().column(44);
    const Panel places = column.row(40);
    // With its padding of 18 on both sides a card is 528 + 36 = 564 wide, so three of them and two
    // gaps of 40 take 3 * 564 + 80 = 1772. A fourth card would need smaller pictures.
    chooser->environments = {
        addPlaceCard(places, SceneName::GameBeach, "Beach", "beach", "A war camp by the surf,\nas the sun goes down."),
        addPlaceCard(places, SceneName::GameYard, "Castle yard", "yard", "Under the keep,\namong falling blossom."),
        addPlaceCard(places, SceneName::GameRoom, "Great hall", "room",
                     "Tatami and painted screens,\nby lantern light.")};

    const Panel bar = column.card().padding({40, 28}).spacing(48);
    chooser->optionElement = addOpponentSwitch(bar);
    const Panel confirm = bar.button("To battle", Tone::Red).size(520, 128).textSize(48).withIcon("battle");
    // The chooser holds both the places and the opponent switch, so this one call has the whole
    // choice at hand.
    confirm.shortcut(Key::Enter).onClick(chooser, &EnvironmentChooser::ConfirmScene);
}

} // namespace kestrava

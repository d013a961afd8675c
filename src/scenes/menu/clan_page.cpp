// The clan page.
#include "player/army.h"
#include "player/character_catalogue.h"
#include "player/clan_chooser.h"
#include "scenes/menu/choice_card.h"
#include "scenes/menu/menu_scene.h"

namespace kestrava {
namespace {

ClanChooser::ClanButton addClanCard(Panel row, ClanName clan, const std::string& name, std::string description) {
    const ChoiceCard choice = addChoiceCard(row, name, std::move(description), {500, 440});
    // The clan's portrait is the figure at the king's square of its starting roster, so the card
    // follows the catalogue if that roster changes.
    const Character& lord = *CharacterCatalogue::shipped().startingRoster(clan).at(Army::king);
    // The portrait is 500 square in a box 500 wide and 440 high. The box clips, so 60 of its
    // height is cut off rather than spilling over the title.
    choice.picture.picture(vec2(500), lord.characterSprite());
    // The flag is added after the portrait and so lies on top of it. Its sprite is looked up by
    // the clan's key, which must match a picture under "flags/".
    choice.picture.picture({120, 240}, Theme::sprite(std::string("flags/") + clanKey(clan)))
        .at(Anchor::topLeft, {8, 0});
    return {choice.card, choice.title, choice.outline};
}

} // namespace

Ref<ClanChooser> buildClanPage(Panel parent) {
    const Panel page = addMenuPage(parent, "Clan page", "Choose your clan");
    const Ref<ClanChooser> chooser = page.add<ClanChooser>();
    chooser->redTitle = Theme::sprite("title_red");
    chooser->blackTitle = Theme::sprite("title_ink");

    const Panel column = page.body().column(40);
    const Panel clans = column.row(40);
    chooser->clans = {
        addClanCard(clans, ClanName::MINAMOTO, "Minamoto", "Vermilion lacquer and gold.\nFirst into every fight."),
        addClanCard(clans, ClanName::SATOSHI, "Satoshi", "Black lacquer and silver.\nPatient as the night."),
        addClanCard(clans, ClanName::SHIMAZU, "Shimazu", "White silk and pale steel.\nThey give no ground.")};
    // The page neither closes itself nor leads anywhere. What follows the choice is up to the
    // chooser, which is returned so that the caller can reach it.
    column.button("Join this clan", Tone::Red).size(520, 112).textSize(42).onClick(chooser, &ClanChooser::ConfirmClan);
    return chooser;
}

} // namespace kestrava

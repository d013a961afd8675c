// A strip for each fatality, played by the game's own director in the game's own places.
#include "albums.h"
#include "studio.h"

#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "platform/animation/timeline_director.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "scenes/arena/arena.h"
#include "scenes/arena/staging.h"
#include "shell/game_settings_script.h"

#include <algorithm>

namespace kestrava {
namespace {

using Characters::Class;

// A minimum: a staging with more blows than this gets a longer strip.
constexpr std::size_t framesInStrip = 12;

// Just after every blow, and then in the middle of the longest gaps between those.
std::vector<float> momentsOf(const Staging& staging) {
    // These two are there even without a blow, so there is at least one gap to divide below.
    std::vector<float> moments{0.3f, staging.length - 0.15f};
    for (const Staging::Wound& wound : staging.wounds) moments.push_back(wound.time + 0.07f);
    for (const Staging::Clash& clash : staging.clashes) moments.push_back(clash.time + 0.05f);
    if (staging.cut) moments.push_back(staging.cut->time + 0.45f);
    std::ranges::sort(moments);
    while (moments.size() < framesInStrip) {
        // The index of the moment that ends the widest gap; of equal gaps the earliest wins. From
        // 0.3, 1 and 4 it is 2, and 2.5 goes in between 1 and 4, which keeps the list sorted.
        std::size_t widest = 1;
        for (std::size_t at = 2; at < moments.size(); ++at) {
            if (moments[at] - moments[at - 1] > moments[widest] - moments[widest - 1]) widest = at;
        }
        moments.insert(moments.begin() + std::ptrdiff_t(widest), (moments[widest - 1] + moments[widest]) / 2);
    }
    return moments;
}

// A chosen index decides alone, whatever the class and clan. Otherwise the first character of that
// class and clan is taken, with the clan number wrapping round at clanCount.
Ref<figureMover> cast(std::optional<int> chosen, Class wanted, int clan) {
    const CharacterCatalogue& catalogue = CharacterCatalogue::shipped();
    for (Character* character : catalogue.all()) {
        const bool fits = character->characterClass == wanted && character->characterClan == ClanName(clan % clanCount);
        if (chosen ? character->index == *chosen : fits) return character->figureTemplate();
    }
    throw std::invalid_argument("there is no such character");
}

// A figure of the local player, as the board makes it, that holds the item of that title in place of its own weapon.
Ref<figureMover> holding(Ref<figureMover> figure, const std::string& title) {
    ItemsService& items = *ItemsService::Instance;
    const ItemList all = items.GetAllItems();
    const auto item = std::ranges::find(all, title, &Item::title);
    if (item == all.end()) throw std::invalid_argument("there is no item \"" + title + '"');
    Character* character = figure->thisCharacter;
    items.DefaultEquip(character);
    // What goes is the weapon in the slot that the new item needs.
    items.TryUnequipItem(items.GetWeapon(character, (*item)->slot1.index), character);
    items.EquipItem(*item, character);
    const Ref<figureMover> armed = copyOf(figure);
    armed->playerType = PlayerType::Player;
    play(0.1f); // its models arrive
    // The caller passes this figure on where a character's template would go. Switched off, it
    // does not stand in the picture itself.
    armed->object().setActive(false);
    return armed;
}

// Stagings named KnightDeath get the archer. The others go round the eleven classes by number, so
// 13 gives the third, KNIGHT_Ninja.
Class victimFor(const Staging& staging, int number) {
    constexpr std::array onFoot{Class::PAWN_Samurai, Class::BISHOP_Ronin,  Class::KNIGHT_Ninja,     Class::ROOK_Heavy,
                                Class::QUEEN_Battle, Class::PAWN_Ashigaru, Class::KING_Battle_Suit, Class::ROOK_Oni,
                                Class::BISHOP_Monk,  Class::QUEEN_Kimono,  Class::KING_Luxury};
    return staging.name.starts_with("KnightDeath") ? Class::KNIGHT_Archer : onFoot[number % onFoot.size()];
}

// Plays one staging in a fresh world. Its number fills in whatever the options leave open: number
// 7 is set in place 1, with clan 7 against clan 8 before wrapping.
void shootStrip(Studio& studio, const Staging& staging, int number, const AlbumOptions& options) {
    clearStage();
    GameSettingsScript::BloodEnable = !options.noBlood; // the options are the game's, and go with its world
    const Place place = addPlace(PlaceName(options.place.value_or(number % 3)));
    const Ref<FatalityController> director = addArena(place);
    play(0.1f);

    director->scenePositionController->ChangePosition(options.spot.value_or(number % int(place.spots.size())));
    Ref<figureMover> attacker = cast(options.attacker, staging.attackers.back(), number);
    if (!options.weapon.empty()) attacker = holding(attacker, options.weapon);
    director->StartPutFigure(attacker, cast(options.victim, victimFor(staging, number), number + 1), staging.name);
    for (const float moment : options.times.empty() ? momentsOf(staging) : options.times) {
        // play takes a span, so the time the clip has reached is subtracted. Moments have to rise:
        // for an earlier one no frame is stepped, and the same picture is shot again.
        play(moment - director->clip->time());
        studio.shoot();
    }
}

} // namespace

void drawFatalityStrips(const Album& album) {
    // Given times mean fewer, larger pictures, two to a row instead of three.
    const bool closeLook = !album.options.times.empty();
    Studio studio(closeLook ? glm::ivec2(960, 540) : glm::ivec2(640, 360));
    int number = 0;
    for (const Staging& staging : shippedStagings()) {
        if (const std::string sheet = "fatality_" + staging.name; album.wants(sheet)) {
            shootStrip(studio, staging, number, album.options);
            studio.saveSheet(album.fileOf(sheet), closeLook ? 2 : 3);
        }
        // Counts the stagings that are not wanted too, so a strip drawn alone has the same cast
        // and place as in the full set.
        ++number;
    }
}

} // namespace kestrava

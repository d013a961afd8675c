/*
 * Turns the JSON catalogue of fatalities into Staging values. Small readers each take one kind of
 * entry, and readStaging combines them, using listOf for the lists. Members fetched with at() are
 * required and throw when absent; those fetched with value() or findMember may be left out.
 * shippedStagings keeps the game's own list, and findStaging searches it.
 */
#include "scenes/arena/staging.h"

#include "player/json_reading.h"

#include <algorithm>

namespace kestrava {

// In the order of the enumerators of Cause, which must be kept when either changes: "arrow" is
// third, as Arrow is.
template <>
inline constexpr std::array memberNames<Staging::Wound::Cause> = {"blade", "kick", "arrow", "bleeding"};

namespace {

using Names = std::vector<std::string>;

// Fewer than three numbers throw; further ones are ignored.
vec3 triple(const Json& numbers) {
    return {numbers.at(0).get<float>(), numbers.at(1).get<float>(), numbers.at(2).get<float>()};
}

// A member that is left out is an empty list.
template <class Read>
auto listOf(const Json& entry, const char* member, Read read) {
    // The element type is whatever the reader returns. The call inside decltype is not evaluated.
    std::vector<decltype(read(entry))> list;
    if (const Json* elements = findMember(entry, member))
        std::ranges::transform(elementsOf(*elements), std::back_inserter(list), read);
    return list;
}

Staging::Part readPart(const Json& entry) {
    Staging::Part part{triple(entry.at("position")), entry.at("turn"), entry.at("parameter"), entry.at("clip"),
                       entry.value("horseClip", "")};
    if (const Json* byWeapon = findMember(entry, "byWeapon")) {
        // Only the clip can differ by weapon; position, turn and parameter are shared.
        for (const auto& [weapon, differences] : byWeapon->items()) part.clipByWeapon[weapon] = differences.at("clip");
    }
    return part;
}

// The caller names the member that holds the direction, "direction" for a wound and "normal" for a
// cut, so one reader serves both.
Staging::Mark readMark(const Json& entry, const char* direction) {
    return {entry.at("joint"), triple(entry.at("position")), triple(entry.at(direction))};
}

Staging::Wound readWound(const Json& entry) {
    return {entry.at("time"), memberByName<Staging::Wound::Cause>(entry.at("cause")), readMark(entry, "direction"),
            entry.value("blood", Names{}), entry.value("decals", Names{})};
}

Staging::Clash readClash(const Json& entry) {
    return {entry.at("time"), triple(entry.at("position"))};
}

// A shot moves and turns between two views, but one field of view serves both ends, so it does not
// zoom.
Shot readShot(const Json& entry) {
    const float fieldOfView = entry.at("fieldOfView");
    return {entry.at("start"),
            {triple(entry.at("from")), triple(entry.at("lookFrom")), fieldOfView},
            {triple(entry.at("to")), triple(entry.at("lookTo")), fieldOfView}};
}

Staging readStaging(const Json& entry) {
    Staging staging{.name = entry.at("name"),
                    .component = entry.at("component"),
                    .attackers = listOf(entry, "attackers", memberByName<Characters::Class>),
                    .length = entry.at("length"),
                    .sound = entry.at("sound"),
                    .soundDelay = entry.at("soundDelay"),
                    .attacker = readPart(entry.at("attacker")),
                    .victim = readPart(entry.at("victim")),
                    .wounds = listOf(entry, "wounds", readWound),
                    .clashes = listOf(entry, "clashes", readClash),
                    .shots = listOf(entry, "shots", readShot),
                    .alternativeShots = listOf(entry, "alternativeShots", readShot)};
    // Stays empty without tuning, which tells addOne to keep the component's default. Once tuning
    // is present, it must contain _delayToHit.
    if (const Json* tuning = findMember(entry, "tuning")) staging.delayToHit = tuning->at("_delayToHit").get<float>();
    // The joint and position of the plane are read from the cut entry itself, not from a nested
    // object.
    if (const Json* cut = findMember(entry, "cut"))
        staging.cut = {cut->at("time"), readMark(*cut, "normal"), cut->at("through").get<Names>(),
                       cut->value("hangsFrom", "")};
    if (const Json* hand = findMember(entry, "hand"))
        staging.hand = {hand->at("joint"), triple(hand->at("position")), triple(hand->at("rotation"))};
    return staging;
}

} // namespace

std::vector<Staging> readStagings(const TextAsset& file) {
    std::vector<Staging> stagings;
    readCatalogue(file, "name", [&](const Json& entry) { stagings.push_back(readStaging(entry)); });
    return stagings;
}

// Read once, on the first call; if that throws, the next call tries again. The list is constant
// afterwards, so pointers into it stay valid.
const std::vector<Staging>& shippedStagings() {
    static const std::vector<Staging> stagings = readStagings(*Assets::get<TextAsset>("data/fatalities"));
    return stagings;
}

// Points into the list that shippedStagings keeps, so the caller must not delete it.
const Staging* findStaging(const std::string& fatalityName) {
    const auto found = std::ranges::find(shippedStagings(), fatalityName, &Staging::name);
    return found != shippedStagings().end() ? &*found : nullptr;
}

} // namespace kestrava

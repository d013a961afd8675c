/*
 * Converts a character's progress to JSON and back, for its file and for the network, and derives
 * levels from experience. forEachMember names the stored members once, and both directions run
 * through it, so they cannot drift apart. Files are written only when their text has changed,
 * which rests on a record of what this process last wrote.
 */
#include "player/character_progress.h"

#include "platform/storage/data_folder.h"
#include "player/json_reading.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace kestrava {
namespace {

// Entry i is the experience at which level i + 1 begins. The numbers must rise, because SetupLevel
// searches them by bisection.
constexpr std::array<int, CharacterProgress::highestLevel> _expEdges{
    0, 1000, 2500, 5000, 7500, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 50000, 60000, 70000, 80000, 90000};
constexpr int statPointsPerLevel = 5;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr int largestNumber = CharacterProgress::largestNumber;

// The stored members, in their stored order.
template <class Progress, class Visit>
void forEachMember(Progress& progress, Visit visit) {
    // These names are the keys in files and on the network. After renaming one, a value stored
    // under the old name is no longer found and the default stays.
    visit("Experience", progress.Experience);
    visit("Level", progress.Level);
    visit("expRewardsToBeClaimed", progress.expRewardsToBeClaimed);
    visit("statPointRewardsToBeClaimed", progress.statPointRewardsToBeClaimed);
    visit("masteryPointRewardsToBeClaimed", progress.masteryPointRewardsToBeClaimed);
    visit("TotalStatPoints", progress.TotalStatPoints);
    visit("SpentStatPoints", progress.SpentStatPoints);
    visit("TotalWeaponMasteryPoints", progress.TotalWeaponMasteryPoints);
    visit("SpentWeaponMasteryPoints", progress.SpentWeaponMasteryPoints);
    visit("CurStrength", progress.CurStrength);
    visit("CurDexterity", progress.CurDexterity);
    visit("CurEndurance", progress.CurEndurance);
    visit("CurIntelligence", progress.CurIntelligence);
    visit("CurArmor", progress.CurArmor);
    visit("CurDamage", progress.CurDamage);
    visit("CurFirstWeaponMasteryPoints", progress.CurFirstWeaponMasteryPoints);
    visit("MaxFirstWeaponMasteryPoints", progress.MaxFirstWeaponMasteryPoints);
    visit("KillsPerGame", progress.KillsPerGame);
    visit("KillsData", progress.KillsData);
    visit("KillsClaimedRewardsData", progress.KillsClaimedRewardsData);
}

// Serves numbers, lists and arrays of flags; a ByMember picks the more specialised overload below,
// which calls itself for nested maps, so KillsData becomes an object of roles holding objects of
// classes.
template <class Value>
Json toJson(const Value& value) {
    return value;
}

template <class Enum, class Value>
Json toJson(const ByMember<Enum, Value>& map) {
    Json object = Json::object();
    for (const Enum member : allMembers<Enum>()) object[memberName(member)] = toJson(map[member]);
    return object;
}

void readInto(int& field, const Json& json) {
    field = wholeNumber(json, -largestNumber, largestNumber);
}

void readInto(std::vector<int>& field, const Json& json) {
    // Appends, so the field must be empty beforehand, as it is in the fresh progress that
    // parseProgress fills.
    for (const Json& element : elementsOf(json)) readInto(field.emplace_back(), element);
}

void readInto(CharacterProgress::ClaimedSteps& field, const Json& json) {
    const auto& flags = elementsOf(json);
    // With five stored flags the last three stay false; flags beyond the eighth are ignored.
    for (std::size_t i = 0; i < std::min(field.size(), flags.size()); ++i) field[i] = flags[i].get<bool>();
}

// Declared ahead because this and the readInto below call each other: each value of a ByMember is
// read as a member, and may be a ByMember itself.
template <class Field>
void readMember(const Json& object, const char* name, Field& field);

template <class Enum, class Value>
void readInto(ByMember<Enum, Value>& field, const Json& json) {
    for (const Enum member : allMembers<Enum>()) readMember(json, memberName(member), field[member]);
}

template <class Field>
void readMember(const Json& object, const char* name, Field& field) {
    // A missing member is no error: the field keeps its default.
    if (const Json* member = findMember(object, name)) readInto(field, *member);
}

Json progressToJson(const CharacterProgress& progress) {
    Json object = Json::object();
    forEachMember(progress, [&](const char* name, const auto& field) { object[name] = toJson(field); });
    return object;
}

// An exception anywhere gives up the whole progress, never half of it, and leaves the caller to
// decide what a failure means.
std::optional<CharacterProgress> parseProgress(std::string_view text) {
    try {
        const Json object = parseJson(text);
        CharacterProgress progress;
        forEachMember(progress, [&](const char* name, auto& field) { readMember(object, name, field); });
        // SetupLevel grants points for the distance from this level, so a stored level of -9 would
        // earn ten levels' worth at 0 experience.
        progress.Level = std::clamp(progress.Level, 1, CharacterProgress::highestLevel);
        return progress;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void CharacterProgress::SetupLevel() {
    // The number of edges not above Experience is the level: 2600 passes 0, 1000 and 2500 and
    // gives 3, and exactly 1000 already gives 2. Negative experience passes none, hence the lower
    // limit of 1.
    const int reached =
        std::max(1, static_cast<int>(std::ranges::upper_bound(_expEdges, Experience) - _expEdges.begin()));
    // Must be taken before Level is overwritten. From level 1 to 3 it is 2, worth 10 stat points
    // and 2 mastery points; a second call finds 0 and grants nothing. A drop in level takes no
    // points back.
    const int gained = std::max(0, reached - Level);
    TotalStatPoints = addCapped(TotalStatPoints, statPointsPerLevel * gained);
    TotalWeaponMasteryPoints = addCapped(TotalWeaponMasteryPoints, gained);
    Level = reached;
}

int CharacterProgress::addCapped(int total, int amount) {
    // The sum is made in 64 bits, because two large ints could overflow before the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, -largestNumber, largestNumber));
}

int CharacterProgress::GetLevelEdge(int curLevel) {
    // Level 1 gives 1000, where level 2 begins; at the highest level, 17, at() throws
    // std::out_of_range.
    return _expEdges.at(static_cast<std::size_t>(curLevel));
}

std::string CharacterProgress::fileNameFor(int accountIndex, int characterIndex) {
    return fmt::format("Character{}{}", accountIndex, characterIndex);
}

// The text each progress file was last written with, by the file's path. Saving an army rewrites the files of all its
// characters, most of them unchanged; those writes are skipped while the file is still there. Nothing else writes
// these files.
namespace {

std::unordered_map<std::string, std::string>& lastWritten() {
    static std::unordered_map<std::string, std::string> texts;
    return texts;
}

} // namespace

void CharacterProgress::saveCharacterProgress(const CharacterProgress& modelData, const std::string& fileName) {
    std::string text = std::string(byteOrderMark) + progressToJson(modelData).dump();
    const std::string path = DataFolder::pathOf(fileName);
    const auto known = lastWritten().find(path);
    if (known != lastWritten().end() && known->second == text && DataFolder::exists(fileName)) return;
    if (DataFolder::write(fileName, text)) {
        lastWritten()[path] = std::move(text);
    } else {
        // After a failed write the content of the file is unknown, so its text is forgotten and
        // the next save tries again.
        lastWritten().erase(path);
    }
}

CharacterProgress CharacterProgress::getCharacterProgress(const std::string& fileName) {
    if (!DataFolder::exists(fileName)) return {};
    if (auto stored = parseProgress(DataFolder::read(fileName).value_or(""))) return *stored;
    DataFolder::setAsideDamaged(fileName);
    return {};
}

void CharacterProgress::removeCharacterProgress(const std::string& fileName) {
    // Goes together with the file, so that the record never describes a file that was removed
    // here.
    lastWritten().erase(DataFolder::pathOf(fileName));
    DataFolder::remove(fileName);
}

std::string CharacterProgress::Serialize(const CharacterProgress* progress) {
    if (!progress) return {};
    Json object = progressToJson(*progress);
    // Added for the network only; reading goes by the names in forEachMember and passes over it.
    object["$type"] = "CharacterProgress";
    return object.dump();
}

// Level is taken as sent, held to 1 to 17, and not derived from Experience here.
CharacterProgress CharacterProgress::Deserialize(std::string_view bytes) {
    return parseProgress(bytes).value_or(CharacterProgress{});
}

} // namespace kestrava

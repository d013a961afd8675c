// What one character has earned for one account. It is kept in a file of its own and sent to an online opponent.
#pragma once

#include "player/enumerations.h"

#include <string>
#include <vector>

namespace kestrava {

struct CharacterProgress {
    static constexpr int highestLevel = 17;
    static constexpr int mostAchievementSteps = 8;
    // No game reaches it, sums and products of numbers within it cannot overflow, and a stored number beyond it is
    // taken for damage.
    static constexpr int largestNumber = 1'000'000'000;

    using ClaimedSteps = std::array<bool, mostAchievementSteps>;
    template <class Value>
    using ByVictim = ByMember<Characters::Role, ByMember<Characters::Class, Value>>;

    // Derives Level from Experience, and grants the points of every level gained.
    void SetupLevel();
    // The experience at which level `curLevel` ends; curLevel runs from 0 to 16.
    static int GetLevelEdge(int curLevel);
    // total + amount, held within what is stored: points and experience never wrap round.
    static int addCapped(int total, int amount);
    int statPointsLeft() const { return TotalStatPoints - SpentStatPoints; }
    int masteryPointsLeft() const { return TotalWeaponMasteryPoints - SpentWeaponMasteryPoints; }

    static std::string fileNameFor(int accountIndex, int characterIndex);
    static void saveCharacterProgress(const CharacterProgress& modelData, const std::string& fileName);
    // A fresh progress when there is no such file, or when it is damaged; a damaged file is set aside.
    static CharacterProgress getCharacterProgress(const std::string& fileName);
    static void removeCharacterProgress(const std::string& fileName);

    // The bytes on the network; none for no progress. Bytes that cannot be read give a fresh progress.
    static std::string Serialize(const CharacterProgress* progress);
    static CharacterProgress Deserialize(std::string_view bytes);

    bool operator==(const CharacterProgress&) const = default;

    int Experience = 0;
    int Level = 1;
    std::vector<int> expRewardsToBeClaimed;
    std::vector<int> statPointRewardsToBeClaimed;
    std::vector<int> masteryPointRewardsToBeClaimed;
    int TotalStatPoints = 0;
    int SpentStatPoints = 0;
    int TotalWeaponMasteryPoints = 0;
    int SpentWeaponMasteryPoints = 0;
    int CurStrength = 20;
    int CurDexterity = 20;
    int CurEndurance = 20;
    int CurIntelligence = 20;
    int CurArmor = 10;
    int CurDamage = 0;
    int CurFirstWeaponMasteryPoints = 1;
    int MaxFirstWeaponMasteryPoints = 10;
    std::vector<int> KillsPerGame; // the classes of this game's victims
    ByVictim<int> KillsData;       // under class None, a lifetime's kills of the role; else the best single game
    ByVictim<ClaimedSteps> KillsClaimedRewardsData;
};

} // namespace kestrava

// Kill achievements: their definitions (data/achievements.json) and the booking of kills in a character's progress.
#pragma once

#include "platform/assets/assets.h"
#include "player/character_progress.h"

namespace kestrava {

struct Character;
class figureMover;

struct AchievementDetails {
    struct AchievementStep {
        std::string description;
        int goal = 0;
        int expReward = 0;
        bool claimed = false;
    };

    // Throws an AssetError that names the file and the entry.
    static std::vector<AchievementDetails> readAll(const TextAsset& file);

    void SetCurValue(int value) { _curValue = value; }
    int GetCurValue() const { return _curValue; }
    void SetRewardClaimed(const CharacterProgress::ClaimedSteps& steps);

    int id = 0;
    std::string achievementName;
    std::vector<AchievementStep> achievementSteps; // goals rise
    Characters::Class classOfKilled{};             // None for a lifetime achievement
    Characters::Role roleOfKilled{};
    bool inOneGame = false;
    int _curValue = 0;
};

class AchievementManager : public Component {
public:
    // With the game's own achievements.
    AchievementManager();

    void CheckKillAchievement(const figureMover& killerFigure, const Character& victim);
    // The list, filled with the character's counts and claimed steps.
    std::vector<AchievementDetails>& GetAchievementDetails(const Character& character);
    void SetAchievementsClaimedData(Character& character, Characters::Role role, Characters::Class victimClass,
                                    int step);
    AchievementDetails* FindAchievementDetails(Characters::Role curRole, Characters::Class curClass);

    std::vector<AchievementDetails> achievementList;
};

} // namespace kestrava

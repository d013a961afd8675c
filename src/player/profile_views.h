// The profile's views of the current account, which they read whenever they are shown.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/math.h"
#include "player/enumerations.h"

namespace kestrava {

class Image;
class Text;

class PlayerStatsView : public Component {
public:
    void Refresh();
    static std::string SecondsToString(std::int64_t seconds);

    Ref<Text> totalGamesWon;
    Ref<Text> totalGamesLost;
    Ref<Text> totalGamesTie;
    Ref<Text> totalChecks;
    Ref<Text> totalFirstBlood;
    Ref<Text> totalQueenKills;
    Ref<Text> totalPawnKills;
    Ref<Text> totalKills;
    Ref<Text> totalPlayTime;
    Ref<Text> longestBattle;

private:
    void onEnable() override { Refresh(); }
};

class MatchHistoryElement : public Component {
public:
    struct ResultDisplay {
        BattleResult result;
        Sprite icon;
        std::string text;
        Color color;
    };

    void Generate(BattleResult result);

    Ref<Text> resultLabel; // either may be unset
    Ref<Image> resultIcon;
    std::vector<ResultDisplay> resultDisplays;
};

// The results, oldest first.
class BattleHistoryView : public Component {
public:
    void Refresh() { Generate(); }
    void Generate();
    void Clear();

    Ref<MatchHistoryElement> rowTemplate;
    Ref<SceneObject> container;
    Ref<SceneObject> emptyNotice; // shown while there are no results; may be unset

private:
    void onEnable() override { Generate(); }

    std::vector<Ref<MatchHistoryElement>> _elements;
};

class PlayerNameDisplay : public Component {
public:
    Ref<Text> playerName;

private:
    void onEnable() override;
};

} // namespace kestrava

// The page on which a new player picks a clan, and the flag that shows the current account's.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/event.h"

namespace kestrava {

class Button;
class Image;

class ClanChooser : public Component {
public:
    struct ClanButton {
        Ref<Button> ChooseClan;
        Ref<Image> RedTitle;
        Ref<SceneObject> RedOutline;
    };

    int ChosenClanIndex() const { return _clanIndex; }
    void ChooseClan(const ClanButton& button, int index);
    void UnselectLastClan(const ClanButton& button);
    // Sets the player's colour and hides the page.
    void ConfirmClan();
    void Reset();

    std::vector<ClanButton> clans; // in the order of ClanName
    Sprite redTitle;
    Sprite blackTitle;
    bool ClanChosen = false;

private:
    void onFirstFrame() override;

    int _clanIndex = 0;
    ClanButton _lastClanButton;
};

class ClanFlagChooser : public Component {
public:
    void Refresh();

    Ref<Image> flag;
    Sprite red;
    Sprite black;
    Sprite white;

private:
    void onEnable() override { Refresh(); }
};

} // namespace kestrava

// The avatar page, on which the current account gets its picture.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/event.h"

namespace kestrava {

class Button;
class Image;

class AvatarItem : public Component {
public:
    void Setup(Sprite sprite, int id, bool isClosed);
    void ShowBorder();
    void HideBorder();

    Ref<Image> avatarImage;
    Ref<SceneObject> border;
    Ref<Button> button;
    Ref<SceneObject> locker;
    Ref<SceneObject> currentMark; // shown on the face that the account wears now; may be left unset
    int Id = 0;
    Event<Ref<AvatarItem>> clicked;

private:
    void onCreate() override;
};

class AvatarListGenerator : public Component {
public:
    void LoadAllAvatars();
    void OnItemClicked(Ref<AvatarItem> item);
    void OnButtonClicked();

    Ref<SceneObject> previousPage;
    Ref<SceneObject> contentParent;
    Ref<AvatarItem> avatarTemplate;
    Ref<Button> continueButton;
    Ref<Button> backButton;
    std::string avatarLabel = "avatar";
    int openedAvatarMaxIndex = 9;

private:
    void onEnable() override;
    void onDisable() override;
    void showChoices(std::vector<Sprite> sprites);

    Ref<AvatarItem> _selectedAvatar;
    int showing = 0; // counts the times it was hidden, so that a load begun before that is dropped
};

} // namespace kestrava

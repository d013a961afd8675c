/*
 * Fills a page with one item for each loaded avatar, lets the player select an open one and stores
 * its id in the account. Enabling the page starts the load and disabling it clears the items, the
 * selection and the button's handler, so each showing starts afresh.
 */
#include "player/avatar_list_generator.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "player/accounts.h"
#include "player/player_data.h"

#include <algorithm>
#include <charconv>

namespace kestrava {
namespace {

// All the digits of its name as one number; 0 when there are none or too many.
int numberOf(const Sprite& sprite) {
    std::string digits = sprite->name;
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    int number = 0;
    // On no digits or on overflow from_chars leaves number untouched, so the 0 stands. A name such
    // as "face_1_2" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

void AvatarItem::onCreate() {
    HideBorder();
    // The item passes itself along, so that one handler of the page can serve all items.
    button->clicked.add(this, [this] { clicked.raise(this); });
}

void AvatarItem::Setup(Sprite sprite, int id, bool isClosed) {
    Id = id;
    avatarImage->sprite = std::move(sprite);
    locker->setActive(isClosed);
    button->interactable = !isClosed;
}

void AvatarItem::ShowBorder() {
    border->setActive(true);
}

void AvatarItem::HideBorder() {
    border->setActive(false);
}

void AvatarListGenerator::onEnable() {
    LoadAllAvatars();
    continueButton->clicked.add(this, &AvatarListGenerator::OnButtonClicked);
    backButton->object().setActive(PlayerData::Account && Accounts::hasChosenAvatar(*PlayerData::Account));
}

void AvatarListGenerator::onDisable() {
    // A load begun when this was 0 finds 1 here and is dropped; otherwise hiding and reopening the
    // page quickly could fill it twice.
    ++showing;
    continueButton->clicked.remove(this);
    continueButton->interactable = false;
    contentParent->destroyChildren();
    _selectedAvatar = nullptr;
}

void AvatarListGenerator::LoadAllAvatars() {
    const auto loaded = [this, asked = showing](std::vector<Sprite> sprites) {
        if (asked == showing) showChoices(std::move(sprites));
    };
    Assets::loadLabel<Texture>(avatarLabel, this, loaded, [this](const AssetError&) {
        Log::error("Failed to load avatars with label: {}", avatarLabel);
        backButton->object().setActive(true); // with nothing to choose, there would be no way out
    });
}

void AvatarListGenerator::showChoices(std::vector<Sprite> sprites) {
    // An id is the place in this order, not the number in the name: pictures 3, 7 and 12 get ids
    // 0, 1 and 2. Adding a picture in between shifts the later ids, which accounts keep.
    std::ranges::stable_sort(sprites, {}, numberOf);
    const AccountPtr& account = PlayerData::Account;
    // No id is -1, so without a chosen avatar no item gets the mark.
    const int worn = account && Accounts::hasChosenAvatar(*account) ? account->AvatarId : -1;
    for (int id = 0; id < std::ssize(sprites); ++id) {
        const Ref<AvatarItem> item = copyOf(avatarTemplate, contentParent);
        // With a maximum of 9, ids 0 to 9 are open and those from 10 on are locked.
        item->Setup(sprites[id], id, id > openedAvatarMaxIndex);
        item->clicked.add(this, &AvatarListGenerator::OnItemClicked);
        if (item->currentMark) item->currentMark->setActive(id == worn);
    }
}

void AvatarListGenerator::OnItemClicked(Ref<AvatarItem> item) {
    if (_selectedAvatar) _selectedAvatar->HideBorder();
    _selectedAvatar = item;
    item->ShowBorder();
    continueButton->interactable = true;
}

// Needs both an account and a selected item, as it dereferences them unchecked; OnItemClicked
// enables the button once there is a selection.
void AvatarListGenerator::OnButtonClicked() {
    PlayerData::avatarId = PlayerData::Account->AvatarId = _selectedAvatar->Id;
    Accounts::saveAvatar(*PlayerData::Account);
    object().setActive(false);
    previousPage->setActive(true);
}

} // namespace kestrava

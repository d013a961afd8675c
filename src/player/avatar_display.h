// AvatarDisplay: shows an avatar by its number; by default the current account's.
#pragma once

#include "platform/assets/texture.h"

#include <map>

namespace kestrava {

class Image;

class AvatarDisplay : public Component {
public:
    // A picture that was never shown comes a moment later. A missing one leaves the image as it is.
    void LoadAndSetAvatar(int avatarId);
    void RefreshMyAvatar();

    Ref<Image> avatarImage;
    std::string avatarPathFormat = "Assets/_Tessaroy/UI/Avatars/{0}.jpg";
    bool loadMyAvatarWhenEnabled = true;

private:
    void onEnable() override;

    static inline std::map<std::string, Sprite> Cached;
    std::string wantedAddress; // a slow load must not replace a later one
};

} // namespace kestrava

// An avatar in a gold frame.
#pragma once

#include "player/avatar_display.h"
#include "scenes/kit/panel.h"

namespace kestrava {

// It shows the current account's avatar unless told otherwise.
inline Ref<AvatarDisplay> addAvatarPicture(Panel parent, float size) {
    const Panel frame = parent.box("Avatar").size(size, size);
    const Ref<AvatarDisplay> display = frame.add<AvatarDisplay>();
    frame.swatch(Theme::indigo).stretch(4).icon("person", size * 0.6f).color(Theme::paper);
    display->avatarImage = frame.picture({}).stretch(4);
    frame.image("frame_gold").stretch();
    return display;
}

} // namespace kestrava

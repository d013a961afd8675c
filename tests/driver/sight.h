// What a player can see of the interface, and where the things that a journey names are.
#pragma once

#include "platform/core/scene_object.h"

#include <optional>

namespace kestrava {

// One line for each text and control that nothing covers.
std::string describeScreen();

struct Target {
    std::string name;
    Ref<SceneObject> object;      // none for a bare pixel
    std::optional<vec2> fraction; // a chosen point of its rectangle
    vec2 pixel;                   // for a bare pixel

    // Throws GameError when nothing has that name; see game.h for the forms.
    static Target find(const std::string& name);

    // Where a pointer reaches it. Throws GameError when it is covered or off the screen.
    vec2 reach() const;
    // For an object in the world, whether a tap at that point reaches it, as the figures stand now, unless the
    // interface covers it.
    bool showsAt(vec2 point) const;
    // Whether a press over `hit` reached it: not so when something came up over it after the look.
    bool takes(const Ref<SceneObject>& hit) const;
    // Whether it is a control that cannot be used now.
    bool disabled() const;
};

} // namespace kestrava

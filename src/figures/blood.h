// Blood as vermilion ink. An effect is an object that waits hidden in a figure, and plays once when it is shown.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

#include <optional>

namespace kestrava {

// On an effect's top object: the clock of the emitters, splashes and pools on and below it.
class BloodEffect : public Component {
public:
    float age() const { return played; }

    float animationSpeed = 1;

private:
    void onCreate() override;
    void onFrame() override;

    float played = 0; // seconds
    bool begun = false;
};

// Flings its object's sprite out of the wound, which is the parent object, along the wound's +z.
class BloodSplash : public Component {
public:
    float length = 1; // metres

private:
    void onLateFrame() override;

    std::optional<Ray> jet;
};

// Spreads its object's sprite on the ground, where a wound was when it came low enough.
class BloodPool : public Component {
public:
    Ref<SceneObject> wound;
    Ref<SceneObject> ground; // its height counts
    vec3 offset;             // from below the wound, in the world
    float width = 1;         // metres
    float spreadTime = 1;    // seconds to most of that width
    float delay = 0;
    float highestWound = 100; // metres above the ground

private:
    void onLateFrame() override;

    std::optional<vec3> spot;
    float startAge = 0;
};

} // namespace kestrava

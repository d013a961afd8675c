// Scenes are functions that build objects. Loads take effect at the end of the frame, in the order asked.
#pragma once

#include "platform/core/event.h"

#include <string>

namespace kestrava::SceneLoader {

enum class Mode {
    Single,  // replaces every loaded scene; objects kept with keepAcrossScenes() stay
    Additive // joins them
};

struct Scene {
    std::string key;
    int buildNumber = -1;
    std::function<void()> build; // makes and wires objects; their components are created once it has returned
};

// Replaces an earlier scene with the same key.
void add(Scene scene);

// An unknown scene, or a builder that throws, is a failed load, which leaves the loaded scenes as they were.
// `done` is called after the new components were created and before their first frame.
void load(std::string key, Mode mode = Mode::Single, std::function<void(bool loaded)> done = {});
void load(int buildNumber, Mode mode = Mode::Single, std::function<void(bool loaded)> done = {});

// The scene last loaded singly (while a builder runs, still the one before); an empty one before the first load.
const Scene& current();

// Raised with a message for the player.
Event<const std::string&>& loadFailed();

// The frame's own calls.
void runPendingLoads();
void reset();

} // namespace kestrava::SceneLoader

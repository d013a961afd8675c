// What a window, or a test in its place, tells the game about mouse, fingers and keyboard.
#pragma once

#include "platform/input/key.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace kestrava {

// The mouse with its left button, or a finger.
using PointerId = std::int64_t;
inline constexpr PointerId mouseId = -1;

struct PointerInput {
    enum class Action { Move, Press, Release };
    Action action = Action::Move;
    glm::vec2 position; // on the screen
    PointerId id = mouseId;
};

struct WheelInput {
    glm::vec2 notches; // y is positive away from the player
};

struct KeyInput {
    Key key = Key::Space;
    bool down = true;
    bool repeat = false;
};

struct TextInput {
    std::string text; // UTF-8
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

} // namespace kestrava

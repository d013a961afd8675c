// The keys that the game can tell apart. Typed characters arrive separately, as text.
#pragma once

#include <optional>
#include <string_view>

namespace kestrava {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Home, End,
    Space, Enter, Escape, Tab, Backspace, Delete, F1, F11,
    LeftControl, RightControl, LeftShift, RightShift,
    Count
};
// clang-format on

// Reads "A", "Enter", "LeftControl" and so on, in any letter case. "Ctrl" and "Shift" are the left ones.
std::optional<Key> keyNamed(std::string_view name);

} // namespace kestrava

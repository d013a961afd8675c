/*
 * Looks up a key by its name, taking single letters straight from the enum's order and other names
 * from a table.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace kestrava {

std::optional<Key> keyNamed(std::string_view name) {
    // Names must be entered in lower case, since the lookup uses the lowered name. Several names
    // may share a key.
    static const std::map<std::string, Key> keys{
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"home", Key::Home},
        {"end", Key::End},
        {"space", Key::Space},
        {"enter", Key::Enter},
        {"return", Key::Enter},
        {"escape", Key::Escape},
        {"tab", Key::Tab},
        {"backspace", Key::Backspace},
        {"delete", Key::Delete},
        {"f1", Key::F1},
        {"f11", Key::F11},
        {"leftcontrol", Key::LeftControl},
        {"ctrl", Key::LeftControl},
        {"rightcontrol", Key::RightControl},
        {"leftshift", Key::LeftShift},
        {"shift", Key::LeftShift},
        {"rightshift", Key::RightShift},
    };
    std::string lower(name);
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // A to Z are the enum's first values, so "c" gives 2, which is Key::C.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    const auto found = keys.find(lower);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

} // namespace kestrava

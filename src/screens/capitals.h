// Names as the screens' headings write them.
#pragma once

#include <string>
#include <string_view>

namespace kestrava {

inline std::string inCapitals(std::string_view name) {
    std::string capitals(name);
    for (char& letter : capitals) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return capitals;
}

} // namespace kestrava

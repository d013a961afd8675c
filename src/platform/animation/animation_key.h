// The name of an animator's parameter or state, reduced to a number once: `constexpr AnimationKey walk{"walk"};`
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrava {

class AnimationKey {
public:
    constexpr AnimationKey() = default;
    constexpr AnimationKey(const char* name) : AnimationKey(std::string_view(name)) {}
    constexpr explicit AnimationKey(std::string_view name) : hash(2166136261u) { // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }

    constexpr bool operator==(const AnimationKey&) const = default;

private:
    std::uint32_t hash = 0;
};

} // namespace kestrava

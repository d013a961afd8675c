// What lies behind a scene and how the scene is lit. Colours are sRGB; directions point towards the sun or the light.
#pragma once

#include "platform/assets/assets.h"

#include <glm/vec3.hpp>

namespace kestrava {

// The defaults are a plain day, whose light also serves where there is no sky.
struct Sky {
    // An asset in the form given in docs/assets.md: `setSky(Assets::get<Sky>("places/beach_sky"))`.
    static constexpr std::array extensions{".json"};
    static Sky read(const AssetFile& file);

    glm::vec3 zenith{0.36f, 0.55f, 0.74f};
    glm::vec3 horizon{0.9f, 0.88f, 0.8f}; // also the fog's colour
    glm::vec3 ground{0.74f, 0.72f, 0.64f};
    float gradientHeight = 0.35f; // sine of the elevation at which the zenith's colour is reached

    glm::vec3 discDirection{-0.4f, 0.4f, 1}; // the sun or the moon
    glm::vec3 discColor{1, 0.97f, 0.88f};
    float discSize = 0; // its radius in degrees; 0 for none
    float stars = 0;    // 0 to 1

    glm::vec3 cloudColor{0.99f, 0.97f, 0.92f};
    glm::vec3 cloudShade{0.8f, 0.82f, 0.85f};
    float cloudCover = 0.4f; // 0 to 1

    glm::vec3 keyDirection{-0.5f, 0.75f, -0.45f};
    glm::vec3 keyColor{1.04f, 0.99f, 0.91f};
    glm::vec3 fillColor{0.6f, 0.64f, 0.76f};
    glm::vec3 bounceColor{0.52f, 0.47f, 0.47f};
    glm::vec3 rimColor{1, 0.9f, 0.75f};

    float fogStart = 40; // metres
    float fogEnd = 260;
};

using SharedSky = std::shared_ptr<const Sky>;

// The sky of every camera that has none of its own. May be none. It outlasts scene loads.
const SharedSky& currentSky();
void setSky(SharedSky sky);

bool shadowsEnabled();
void setShadowsEnabled(bool enabled);

} // namespace kestrava

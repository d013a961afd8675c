// The measures of the weapons, which their models and the clips that wield them share.
#pragma once

#include "kit/model.h"

namespace art::motion {

// Metres from the right hand's grip.
struct Reach {
    float tip;
    float butt;
    float bite;  // the part of the blade that a cut is made with
    float guard; // where the blade begins
};

namespace reaches {
inline constexpr Reach tanto{0.42f, 0.09f, 0.27f, 0.06f};
inline constexpr Reach katana{0.86f, 0.21f, 0.62f, 0.07f};
inline constexpr Reach nodachi{1.3f, 0.33f, 0.92f, 0.08f};
inline constexpr Reach naginata{1.3f, 0.75f, 1.12f, 0.76f};
inline constexpr Reach any = naginata; // covers whatever a victim may hold
} // namespace reaches

// A bow's limbs run along z and it shoots towards -y. The string is two nodes, each a metre long along its own z from
// a tip, which clips turn and stretch to the nock; the arrow on it is a third, which is shrunk away at rest.
namespace yumi {
inline constexpr vec3 upperTip{0, 0.15f, 1.15f};
inline constexpr vec3 lowerTip{0, 0.15f, -0.62f};
inline constexpr float arrowLength = 0.9f;

constexpr vec3 nock(float drawn) {
    return {0, 0.15f + 0.55f * drawn, 0.06f};
}
} // namespace yumi

} // namespace art::motion

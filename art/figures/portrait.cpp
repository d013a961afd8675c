/*
 * Paints a small landscape and sets a rendered figure before it. portraitOf and avatarOf choose
 * the colours, the framing and the side the sitter is seen from; painting makes the ground and
 * sitterOn poses, photographs and layers the model over it. Both measure the model first, so that
 * tall headgear moves the camera back and up.
 */
#include "figures/portrait.h"

#include "kit/mesh.h"
#include "kit/noise.h"
#include "kit/snapshot.h"
#include "kit/studio.h"

#include <algorithm>
#include <array>

namespace art::figures {
namespace {

constexpr int portraitSize = 384, avatarSize = 256;

struct Ground {
    Color sky, horizon, sun, hills;
};

// A sitter's pose: the arms let down, the head turned a little against the shoulders.
Clip sitting(float headTurn) {
    return {.times = {0},
            .tracks = {{"Shoulder_R", {}, {turn({-6, 0, -27})}},
                       {"Shoulder_L", {}, {turn({-6, 0, 27})}},
                       {"Head_M", {}, {turn({2, headTurn, 0})}}}};
}

// A sun, two ranges of hills and the grain of the paper.
Image painting(const Ground& ground, int size, float seed) {
    Image image(size, size);
    const float pixel = 1.f / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Positions run from 0 to 1 with y downwards, so the same picture comes out at any
            // size; `pixel` keeps the edges about two pixels soft.
            const vec2 at = vec2(x, y) * pixel;
            Color color = glm::mix(ground.sky, ground.horizon, glm::smoothstep(0.f, 0.8f, at.y));
            // The edges are given in reverse, so the blend is 1 inside the disc and 0 outside.
            color =
                glm::mix(color, ground.sun, glm::smoothstep(pixel, -pixel, glm::distance(at, {0.5f, 0.42f}) - 0.37f));
            for (int range = 0; range < 2; ++range) {
                // The second range sits 0.13 lower, is painted over the first and is stronger,
                // 0.85 against 0.5, so it seems nearer. Mist halves each range's strength over the
                // 0.2 below its ridge.
                const float ridge = 0.68f + 0.13f * range + 0.09f * noise({at.x * 3.5f, seed, range * 7.3f}, 2);
                const float mist = 1 - 0.5f * glm::smoothstep(0.f, 0.2f, at.y - ridge);
                color = glm::mix(color, ground.hills,
                                 glm::smoothstep(-pixel, pixel, at.y - ridge) * mist * (0.5f + 0.35f * range));
            }
            // The noise changes about twelve times faster down the picture than across it, which
            // draws the grain out into level streaks.
            image.at(x, y) = shade(color, 1 + 0.025f * noise({at.x * 9, at.y * 110, seed}));
        }
    return image;
}

// Takes the ground by value, draws on that copy and returns it. The head follows 0.3 of the yaw:
// 28 degrees turn it by 8.4.
Image sitterOn(Image ground, const Model& model, vec3 target, float distance, float yaw) {
    const Clip pose = sitting(yaw * 0.3f);
    Shot shot = orbit(target, distance, yaw, -1, ground.width, ground.height);
    shot.fieldOfView = 18;
    shot.samples = 2;
    shot.outline = 1.5f;
    shot.toLight = {-0.55f, 0.24f, -0.8f}; // low, to reach under the brims
    ground.draw(photograph(snapshot(model, {.clip = &pose}), shot));
    return ground;
}

// Room above the head for horns and caps.
float headroomOf(const Model& model) {
    // Measured without the pose. A top at 2.02 gives 0.1, which moves portraitOf's target to 1.725
    // and its distance to 2.42; above 2.12 nothing more is added.
    return std::clamp(boundsOf(snapshot(model)).high.y - 1.92f, 0.f, 0.2f);
}

} // namespace

Image portraitOf(const Character& character, const Model& model) {
    // Indexed by the clan's value, so the entries must follow the order of Clan and cover it.
    constexpr std::array<Ground, 3> grounds{{{rgb(0x4a1f1c), rgb(0x9a4a2c), rgb(0xecd6a4), rgb(0x331616)},
                                             {rgb(0x34486e), rgb(0x7f94b8), rgb(0xdfe3e6), rgb(0x26364f)},
                                             {rgb(0x22332c), rgb(0x4d6a56), rgb(0x86a08a), rgb(0x1b2823)}}};
    const float headroom = headroomOf(model);
    return sitterOn(painting(grounds[int(character.clan)], portraitSize, float(character.index)), model,
                    {0, 1.67f + headroom * 0.55f, 0}, 2.1f + headroom * 3.2f, character.look % 2 ? 28 : -28);
}

Image avatarOf(const Model& model, int number) {
    constexpr std::array<Ground, 5> grounds{{{rgb(0x26364f), rgb(0x54739a), rgb(0xefe6d2), rgb(0x1a2436)},
                                             {rgb(0xd9b870), rgb(0xefe6d2), rgb(0xd9684a), rgb(0x6b5238)},
                                             {rgb(0x2c4232), rgb(0x7c9468), rgb(0xdfe0b8), rgb(0x1d2c22)},
                                             {rgb(0x4a2c52), rgb(0xc9767a), rgb(0xf2c9a8), rgb(0x2c1b34)},
                                             {rgb(0x2b5d66), rgb(0x9cc2b8), rgb(0xf3dcc4), rgb(0x1d3c44)}}};
    const float headroom = headroomOf(model);
    // Number 7 takes the third ground and a yaw of 26; ground and side repeat together after ten
    // numbers, while the hills still vary with the number.
    return sitterOn(painting(grounds[number % grounds.size()], avatarSize, float(number)), model,
                    {0, 1.7f + headroom * 0.5f, 0}, 1.9f + headroom * 2.5f, number % 2 ? 26 : -26);
}

} // namespace art::figures

// Chance and noise that come out the same on every machine, so that a build always makes the same assets.
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace art {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    float between(float low, float high);
    // From 0 to count - 1.
    int below(int count);
    // A point in the box from -reach to reach.
    glm::vec3 within(glm::vec3 reach);

private:
    std::uint32_t state;
};

// From 0 to 1; unrelated for different points, the same for the same point.
float speckle(glm::vec3 point);
// Smooth, from about -1 to 1, with features about one unit across. Each further octave adds detail of half the size.
float noise(glm::vec3 point, int octaves = 1);

} // namespace art

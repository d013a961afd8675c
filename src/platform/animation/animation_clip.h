// Recorded movement of named objects. A clip plays on any model whose objects have those names.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kestrava {

// An object's place relative to its parent.
struct LocalPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

glm::vec3 blend(glm::vec3 from, glm::vec3 to, float share);
glm::quat blend(glm::quat from, glm::quat to, float share);
LocalPose blend(const LocalPose& from, const LocalPose& to, float share);

// Values at rising times, joined by straight lines and held beyond both ends.
template <class Value>
struct Curve {
    std::vector<float> times; // seconds
    std::vector<Value> values;

    Value at(float time, Value whenEmpty) const {
        if (values.empty()) return whenEmpty;
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
        if (next == 0) return values.front();
        if (next == times.size()) return values.back();
        return blend(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
    }
};

struct AnimationTrack {
    std::string object;
    Curve<glm::vec3> positions;
    Curve<glm::quat> rotations;
    Curve<glm::vec3> scales;

    // What the track has no keys for is taken from `rest`.
    LocalPose at(float time, const LocalPose& rest) const;
};

struct AnimationClip {
    std::string name;
    float duration = 0; // seconds
    std::vector<AnimationTrack> tracks;
};

using SharedAnimation = std::shared_ptr<const AnimationClip>;

} // namespace kestrava

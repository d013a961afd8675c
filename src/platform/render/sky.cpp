/*
 * Reads a sky from JSON and holds the sky and the shadow switch that the whole scene shares. A
 * table ties each JSON name to a member of Sky, and Sky::read walks the table, not the file:
 * absent names keep their defaults, and names the table lacks are ignored. The shared values have
 * no lock, so threads must not set and read them at once.
 */
#include "platform/render/sky.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>
#include <stdexcept>
#include <variant>

namespace kestrava {
namespace {

SharedSky sceneSky;
bool shadows = true;

// clang-format off
const std::map<std::string, std::variant<float Sky::*, glm::vec3 Sky::*>> members = {
    {"zenith", &Sky::zenith}, {"horizon", &Sky::horizon}, {"ground", &Sky::ground},
    {"gradientHeight", &Sky::gradientHeight},
    {"discDirection", &Sky::discDirection}, {"discColor", &Sky::discColor}, {"discSize", &Sky::discSize},
    {"stars", &Sky::stars},
    {"cloudColor", &Sky::cloudColor}, {"cloudShade", &Sky::cloudShade}, {"cloudCover", &Sky::cloudCover},
    {"keyDirection", &Sky::keyDirection}, {"keyColor", &Sky::keyColor}, {"fillColor", &Sky::fillColor},
    {"bounceColor", &Sky::bounceColor}, {"rimColor", &Sky::rimColor},
    {"fogStart", &Sky::fogStart}, {"fogEnd", &Sky::fogEnd},
};
// clang-format on

bool readValue(const nlohmann::json& value, float& number) {
    if (value.is_number()) number = value;
    return value.is_number();
}

// Takes three numbers or a colour such as "#ff8000". A failed array may leave the triple half
// filled, which does no harm because Sky::read then throws the sky away.
bool readValue(const nlohmann::json& value, glm::vec3& triple) {
    if (value.is_array())
        return value.size() == 3 && readValue(value[0], triple.x) && readValue(value[1], triple.y) &&
               readValue(value[2], triple.z);

    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (text.size() != 7 || text.front() != '#') return false;
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so reaching the end proves
    // that all six were read.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return false;
    // "#ff8000" splits into 255, 128 and 0, giving about (1, 0.5, 0).
    triple = glm::vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.f;
    return true;
}

} // namespace

Sky Sky::read(const AssetFile& file) {
    const auto description = nlohmann::json::parse(file.bytes);
    if (!description.is_object()) throw std::invalid_argument("a sky must be a JSON object");
    Sky sky;
    for (const auto& [name, member] : members) {
        const auto value = description.find(name);
        if (value != description.end() &&
            !std::visit([&](auto field) { return readValue(*value, sky.*field); }, member))
            throw std::invalid_argument(fmt::format("a sky's \"{}\" cannot be {}", name, value->dump()));
    }
    // Both directions are normalized later, and a zero vector has no direction to keep.
    if (glm::length(sky.keyDirection) == 0 || glm::length(sky.discDirection) == 0)
        throw std::invalid_argument("a sky's \"keyDirection\" and \"discDirection\" cannot be zero");
    // Checked after the defaults are in place: a file that sets only "fogStart" to 300 fails
    // against the default end of 260.
    if (sky.fogEnd <= sky.fogStart) throw std::invalid_argument("a sky's \"fogEnd\" must lie beyond its \"fogStart\"");
    return sky;
}

const SharedSky& currentSky() {
    // Refers to the shared variable itself, so a caller who needs the same sky after a later
    // setSky must copy the pointer.
    return sceneSky;
}

void setSky(SharedSky sky) {
    sceneSky = std::move(sky);
}

bool shadowsEnabled() {
    return shadows;
}

void setShadowsEnabled(bool enabled) {
    shadows = enabled;
}

} // namespace kestrava

/*
 * Reads the stagings from a JSON array into a map by name. Each entry is turned into its
 * attackers, one for each weapon, its victim, wounds and clashes. A missing required field, an
 * unknown joint or a clip that is never played throws, and the reader adds the file and the
 * entry's index to the message.
 */
#include "motion/fatalities/staging.h"

#include "motion/humanoid.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace art::motion {

namespace {

using nlohmann::json;

vec3 vectorOf(const json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

int jointNamed(const std::string& name) {
    const auto found = std::ranges::find(humanoid::joints, name, &humanoid::JointAtRest::name);
    if (found == humanoid::joints.end()) throw std::invalid_argument("no joint is named " + name);
    // Joints are referred to by their index in humanoid::joints, which is what frameAt is given.
    return int(found - humanoid::joints.begin());
}

Part partOf(const json& part) {
    const Pace pace{part.at("speeds")};
    // Only the last speed is checked: earlier ones may be zero, for a pause, but a clip must be
    // running at the end.
    if (pace.speeds.empty() || pace.speeds.back().second <= 0) throw std::invalid_argument("a clip is never played");
    return {{{vectorOf(part.at("position")), turned(part.at("turn"))}, pace, part.value("runsUntil", 0.f)},
            part.at("clip")};
}

Staging stagingOf(const json& entry) {
    Staging staging{entry.at("name"), entry.at("length")};
    const json& attacker = entry.at("attacker");
    // Without byWeapon there is one variant that changes nothing.
    const json variants = attacker.value("byWeapon", json{{"", json::object()}});
    for (const auto& [weapon, changes] : variants.items()) {
        json variant = attacker;
        // The variant's fields replace the attacker's of the same name, so one that gives only a
        // clip keeps his position and speeds.
        variant.update(changes);
        staging.attackers.emplace(weapon, partOf(variant));
    }
    staging.victim = partOf(entry.at("victim"));
    staging.horseClip = entry.at("victim").value("horseClip", "");
    for (const json& wound : entry.at("wounds"))
        staging.wounds.push_back(
            {wound.at("time"), jointNamed(wound.at("joint")), vectorOf(wound.at("position")), wound.at("cause")});
    for (const json& clash : entry.value("clashes", json::array()))
        staging.clashes.push_back({clash.at("time"), vectorOf(clash.at("position"))});
    return staging;
}

} // namespace

std::map<std::string, Staging> readStagings(const std::filesystem::path& file) {
    // With exceptions off, a missing file and malformed JSON both yield a value that is not an
    // array and are reported below.
    const json entries = json::parse(std::ifstream(file), nullptr, false);
    if (!entries.is_array()) throw std::runtime_error(file.string() + " is not a JSON array");
    std::map<std::string, Staging> stagings;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        try {
            const Staging staging = stagingOf(entries[index]);
            // When two entries share a name, the later one wins.
            stagings.insert_or_assign(staging.name, staging);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}, entry {}: {}", file.string(), index, error.what()));
        }
    }
    return stagings;
}

} // namespace art::motion

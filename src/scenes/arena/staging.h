// data/fatalities.json as the game reads it. "Fatalities" in docs/assets.md explains the members.
#pragma once

#include "platform/animation/timeline.h"
#include "platform/assets/assets.h"
#include "player/enumerations.h"

#include <map>

namespace kestrava {

struct Staging {
    struct Part {
        vec3 position;
        float turn = 0;
        std::string parameter;
        std::string clip;
        std::string horseClip;
        std::map<std::string, std::string> clipByWeapon;
    };
    // A point and a direction in the space of a joint.
    struct Mark {
        std::string joint;
        vec3 position;
        vec3 direction;
    };
    struct Wound {
        enum class Cause { Blade, Kick, Arrow, Bleeding };

        float time = 0;
        Cause cause = Cause::Blade;
        Mark mark;
        std::vector<std::string> blood, decals;
    };
    struct Clash {
        float time = 0;
        vec3 position;
    };
    struct Cut {
        float time = 0;
        Mark plane;
        std::vector<std::string> through;
        std::string hangsFrom;
    };
    struct Hand {
        std::string joint;
        vec3 position, rotation;
    };

    std::string name;
    std::string component;
    std::vector<Characters::Class> attackers;
    float length = 0;
    std::string sound;
    float soundDelay = 0;
    std::optional<float> delayToHit;
    Part attacker, victim;
    std::vector<Wound> wounds;
    std::vector<Clash> clashes;
    std::optional<Cut> cut;
    std::optional<Hand> hand;
    std::vector<Shot> shots, alternativeShots;
};

// Throws an AssetError that names the file and the entry.
std::vector<Staging> readStagings(const TextAsset& file);
// The game's own, read on first use.
const std::vector<Staging>& shippedStagings();
// None for an unknown name.
const Staging* findStaging(const std::string& fatalityName);

} // namespace kestrava

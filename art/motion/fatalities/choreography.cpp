/*
 * Runs a table of scripts against the stagings read from a file and collects the resulting clips.
 * For each weapon of a staging's attacker a fresh duel is set up, the script writes both acts into
 * it, and only then are they recorded and retimed to the pace of their entrances. Any failure is
 * rethrown with the file and the fatality named.
 */
#include "motion/fatalities/choreography.h"

#include "motion/fatalities/duel.h"
#include "motion/rider.h"

#include <fmt/format.h>

namespace art::motion {

namespace {

struct Script {
    const char* fatality;
    void (*write)(Duel&);
    const char* style; // the attacker's, unless the staging has a clip for each weapon
    bool victimRides = false;
};

constexpr std::array scripts{
    Script{"Pawn1", cutDown, "katana"},
    Script{"Pawn2", sidestepAndCut, "katana"},
    Script{"PawnTanto", stabUnderTheGuard, "tanto"},
    Script{"Ninja", strikeFromBehind, "ninja"},
    Script{"King", runThrough, "lord"},
    Script{"SamuraiHeadCutting", takeTheHead, "samurai"},
    Script{"BishopNaginata", halveAtTheWaist, "naginata"},
    Script{"RookNodashi", cleave, "nodachi"},
    Script{"Queen", takeTheLeg, "kimono"},
    Script{"Knight1", rideDown, "rider"},
    Script{"Knight2", shootTheChallenger, "rider"},
    Script{"KnightDeathFromKnightFatality", outdraw, "rider", true},
    Script{"KnightDeath", unhorse, "katana", true},
};

void perform(const Script& script, const Staging& staging, FatalityClips& clips) {
    for (const auto& [weapon, part] : staging.attackers) {
        // An empty weapon name falls back to the script's style; otherwise the weapon's name is
        // itself the name of a style.
        const std::string styleName = weapon.empty() ? script.style : weapon;
        const bool rides = styleName == "rider";
        const Attitude stance = rides ? mounted() : style(styleName).battle;
        // A script may leave functions in the acts that refer back to this duel, as unhorse does,
        // so it must stay in place until both acts are recorded.
        Duel duel{staging, stance, Act(part.entrance, stance, rides ? reaches::tanto : style(styleName).weapon),
                  Act(staging.victim.entrance, script.victimRides ? mounted() : onGuard(), reaches::any)};
        script.write(duel);

        Clip attack = duel.attacker.record(part.clip, staging.length);
        if (duel.arrow) addArchery(attack, duel.attacker, *duel.arrow);
        clips.humanoid.push_back(part.entrance.pace.retimed(std::move(attack)));

        if (weapon != staging.attackers.begin()->first) continue; // the victim answers every weapon alike
        const Pace& pace = staging.victim.entrance.pace;
        clips.humanoid.push_back(pace.retimed(duel.victim.record(staging.victim.clip, staging.length)));
        // The horse is sampled at the same moments and retimed by the same pace as its rider,
        // which keeps him in the saddle.
        if (duel.victimsHorse)
            clips.horse.push_back(
                pace.retimed(bake(staging.horseClip, horse::skeleton(), pace.moments(staging.length),
                                  [&](float time) { return horse::solve(duel.victimsHorse->sample(time)); })));
    }
}

} // namespace

Target Duel::wound(std::size_t index) const {
    return wound(index, staging.wounds.at(index).time);
}

Target Duel::wound(std::size_t index, float time) const {
    const Wound& wound = staging.wounds.at(index);
    // A wound is stored relative to a joint, so its place depends on the victim's pose at that
    // time.
    return {time, victim.frameAt(time, wound.joint) * wound.position};
}

FatalityClips choreograph(const std::filesystem::path& stagingFile) {
    const auto stagings = readStagings(stagingFile);
    FatalityClips clips;
    for (const Script& script : scripts) {
        // A fatality without a staging fails in at(), inside the try, so that error gets its name
        // too.
        try {
            perform(script, stagings.at(script.fatality), clips);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}, \"{}\": {}", stagingFile.string(), script.fatality, error.what()));
        }
    }
    return clips;
}

} // namespace art::motion

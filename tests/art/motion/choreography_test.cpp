/*
 * Replays the finished fatality clips and measures what a player would see: weapons that meet
 * their wounds, bodies that neither jump nor sink, cameras that keep both fighters in the picture.
 * Most checks rest on nodeAt, which places a node of either fighter in the arena at a moment of
 * the staging. The clips, the stagings and the raw entries all come from one file, and an entry is
 * matched to its staging by name. The last test spoils a copy of that file to see the error.
 */
#include "kit/mesh.h"
#include "kit/snapshot.h"
#include "motion/clip_files.h"
#include "motion/fatalities/choreography.h"
#include "motion/humanoid.h"
#include "motion/puppet.h"
#include "motion/styles.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace art::motion {
namespace {

using nlohmann::json;

const std::filesystem::path stagingFile = DATA_FOLDER "/fatalities.json";

vec3 vectorOf(const json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

vec3 operator*(const mat4& matrix, vec3 point) {
    return matrix * vec4(point, 1);
}

// Plays the finished clips as the game does.
class Choreography : public testing::Test {
protected:
    // An unknown name gives an index one past the end, at which at() throws, so a missing clip
    // fails the test instead of being read.
    static const Clip* named(const std::vector<Clip>& clips, const std::string& name) {
        return &clips.at(std::ranges::find(clips, name, &Clip::name) - clips.begin());
    }

    // Multiplies from the outside in: the fighter's place in the arena, then the saddle if the
    // fighter rides, then the node in the pose of the clip. `time` runs on the staging's clock and
    // is turned into the clip's own time here.
    mat4 nodeAt(const Staging& staging, const Part& part, std::string_view node, float time) const {
        const Frame place = part.entrance.placeAt(time);
        const float clipTime = part.entrance.pace.clipTime(time);
        // The victim is told by its address, so `part` must be the very object that the staging
        // holds, not a copy.
        const bool isVictim = &part == &staging.victim;
        // Victims ride in the stagings whose names begin with KnightDeath. Attackers ride in those
        // that begin with Knight, except in KnightDeath itself, where the attacker is on foot.
        const bool rides = staging.name.starts_with(isVictim ? "KnightDeath" : "Knight") &&
                           (isVictim || staging.name != "KnightDeath");
        Moment horseMoment;
        if (isVictim && !staging.horseClip.empty()) horseMoment = {named(clips.horse, staging.horseClip), clipTime};
        // The run is a loop, so it follows the staging's time wrapped at its last key, not the
        // clip time: with a last key at 0.8, time 2 shows the pose at 0.4. It replaces a horse
        // clip chosen above.
        if (const Clip* run = named(horse.clips, "horse_run"); part.entrance.runsUntil > 0)
            horseMoment = {run, std::fmod(time, run->times.back())};
        return placement(place.position, place.rotation) *
               (rides ? nodePlacement(horse, "Saddle", horseMoment) : mat4(1)) *
               nodePlacement(person, node, {named(clips.humanoid, part.clip), clipTime});
    }

    // A wound is stored in the space of its joint, so it has to be carried along with the body to
    // the moment of the hit.
    vec3 woundAt(const Staging& staging, const Wound& wound) const {
        return nodeAt(staging, staging.victim, humanoid::joints[wound.joint].name, wound.time) * wound.position;
    }

    // Three fatalities fix the style whatever the weapon is. Otherwise the attacker's weapon names
    // the style, and an empty name means the katana.
    static Reach weaponOf(const std::string& fatality, const std::string& weapon) {
        const std::map<std::string, std::string> styles{
            {"Ninja", "ninja"}, {"BishopNaginata", "naginata"}, {"RookNodashi", "nodachi"}};
        return style(styles.contains(fatality) ? styles.at(fatality) : weapon.empty() ? "katana" : weapon).weapon;
    }

    // The members are built anew for each test, since googletest makes a fixture object per test.
    const Model person = humanoidClips();
    const Model horse = horseClips();
    const FatalityClips clips = choreograph(stagingFile);
    const std::map<std::string, Staging> stagings = readStagings(stagingFile);
    const json entries = json::parse(std::ifstream(stagingFile));
};

TEST_F(Choreography, TheWeaponIsAtTheWoundAtEveryHit) {
    // Without the count, a file that lost its entries would let the loops below pass with nothing
    // checked.
    ASSERT_EQ(stagings.size(), 13);
    for (const auto& [name, staging] : stagings)
        for (const auto& [weapon, attacker] : staging.attackers)
            for (const Wound& wound : staging.wounds) {
                // Bleeding has no blow of its own, so there is no weapon to look for.
                if (wound.cause == "bleeding") continue;
                const char* node = wound.cause == "arrow"  ? "NockedArrow"
                                   : wound.cause == "kick" ? "Ankle_R"
                                                           : "Weapon_R";
                // A blade lands with its edge, between the guard and the point, never with the hilt or the shaft.
                const Reach blade = weaponOf(name, weapon);
                const float from = wound.cause == "blade" ? blade.guard : 0;
                const float to = wound.cause == "arrow" ? yumi::arrowLength : wound.cause == "kick" ? 0.18f : blade.tip;
                // Brings the wound into the space of the weapon's node, where the weapon lies
                // along the forward axis.
                const vec3 point = glm::inverse(nodeAt(staging, attacker, node, wound.time)) * woundAt(staging, wound);
                // The distance to the nearest point of the weapon, taken as a segment of that
                // axis. With a guard at 0.2 and a tip at 0.9, a wound on the axis at 1.0 is missed
                // by 0.1.
                const float miss = glm::distance(point, forward * glm::clamp(point.z, from, to));
                EXPECT_LT(miss, wound.cause == "blade" ? 0.09f : 0.2f) << attacker.clip << " at " << wound.time;
            }
}

// The body parts as the blade goes through it, not before and not after.
TEST_F(Choreography, TheBladeIsInTheCutWhenTheBodyParts) {
    for (const json& entry : entries) {
        if (!entry.contains("cut")) continue;
        const Staging& staging = stagings.at(entry["name"]);
        const json& cut = entry["cut"];
        const float time = cut["time"];
        // The cut is read from the raw entry, and its position, like a wound's, is in the space of
        // the joint.
        const vec3 cutPoint =
            nodeAt(staging, staging.victim, cut["joint"].get<std::string>(), time) * vectorOf(cut["position"]);
        // The entry gives one time for the cut, and the clip of every weapon has to meet it.
        for (const auto& [weapon, attacker] : staging.attackers) {
            const Reach blade = weaponOf(staging.name, weapon);
            const vec3 point = glm::inverse(nodeAt(staging, attacker, "Weapon_R", time)) * cutPoint;
            EXPECT_LT(glm::distance(point, forward * glm::clamp(point.z, blade.guard, blade.tip)), 0.12f)
                << attacker.clip << " at " << time;
        }
    }
}

TEST_F(Choreography, NobodySinksIntoTheGroundOrJumpsAndTheDeadEndLyingOnIt) {
    for (const auto& [name, staging] : stagings) {
        std::vector<const Part*> parts{&staging.victim};
        for (const auto& [weapon, attacker] : staging.attackers) parts.push_back(&attacker);
        for (const Part* part : parts)
            for (const humanoid::JointAtRest& joint : humanoid::joints) {
                std::optional<mat4> before;
                for (const float time : part->entrance.pace.moments(staging.length)) {
                    const mat4 now = nodeAt(staging, *part, joint.name, time);
                    // Column 3 of a placement is its position, so this is the height of the
                    // joint's origin.
                    EXPECT_GT(now[3].y, 0.01f) << part->clip << ' ' << joint.name << " at " << time;
                    // The turn since the moment before. At the first moment there is none, and the
                    // joint is compared with itself, which gives no turn.
                    const quat turn = glm::quat_cast(glm::inverse(before.value_or(now)) * now);
                    // The w of a rotation is the cosine of half its angle, so a w of 0.643 is
                    // about 100 degrees. The sign is dropped because a quaternion and its negative
                    // are the same rotation, and the cap at 1 keeps rounding from making acos
                    // return NaN.
                    EXPECT_LT(glm::degrees(2 * std::acos(std::min(1.f, std::abs(turn.w)))), 100)
                        << part->clip << ' ' << joint.name << " at " << time;
                    before = now;
                }
                if (part == &staging.victim) {
                    // After the loop `before` holds the last moment, the pose in which the victim
                    // is left. Knees may stay a little higher than the other joints.
                    EXPECT_LT((*before)[3].y, joint.name.starts_with("Knee") ? 0.4f : 0.3f)
                        << part->clip << ' ' << joint.name;
                }
            }
    }
}

TEST_F(Choreography, TheHeadStaysWhereItWasWhenItPassesToTheHand) {
    const Staging& staging = stagings.at("SamuraiHeadCutting");
    // The first entry with a hand is taken to be the one of the staging above; the two must stay
    // the same fatality.
    const json entry = *std::ranges::find_if(entries, [](const json& entry) { return entry.contains("hand"); });
    const float time = entry["cut"]["time"];
    // Where the held head is: the joint of the attacker, then the grip from the file, then a fixed
    // offset.
    const mat4 head = nodeAt(staging, staging.attackers.at(""), entry["hand"]["joint"].get<std::string>(), time) *
                      placement(vectorOf(entry["hand"]["position"]), turn(vectorOf(entry["hand"]["rotation"]))) *
                      placement({0.0931f, 0.0085f, 0.186f}, turn({-21, -130, 102}));
    EXPECT_LT(glm::distance(head[3], nodeAt(staging, staging.victim, "Head_M", time)[3]), 0.05f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.995 allows about 11 degrees. The head is compared with the way the victim was placed, not
    // with the joint's own rotation.
    EXPECT_GT(std::abs(glm::dot(glm::quat_cast(head), staging.victim.entrance.place.rotation)), 0.995f);
}

TEST_F(Choreography, CamerasKeepToTheArenaAndShowBothFightersAtEveryBlow) {
    for (const json& entry : entries)
        for (const std::string timeline : {"shots", "alternativeShots"}) {
            const Staging& staging = stagings.at(entry["name"]);
            SCOPED_TRACE(staging.name + ' ' + timeline);
            const json& shots = entry[timeline];
            // The spots for the alternative camera are tighter, so it comes closer; where an archer shoots, less so.
            const bool archerShoots = staging.name.starts_with("Knight") && staging.name != "KnightDeath";
            const float reach = timeline == "shots" ? 5 : archerShoots ? 4.5f : 3.6f;
            for (std::size_t index = 0; index < shots.size(); ++index) {
                const json& shot = shots[index];
                // The eye moves in a straight line between these two, so if both ends keep within
                // the bound, so does the way between them.
                for (const vec3& eye : {vectorOf(shot["from"]), vectorOf(shot["to"])}) {
                    // Knight1 is bounded sideways only: a reach of 5 allows an x of up to 2, and
                    // 4.5 allows 1.8.
                    EXPECT_LE(staging.name == "Knight1" ? 2.5f * std::abs(eye.x) : std::hypot(eye.x, eye.z), reach)
                        << index;
                }
                const float start = shot["start"];
                // A shot lasts until the next one starts, and the last until the staging ends.
                const float end = index + 1 < shots.size() ? shots[index + 1]["start"].get<float>() : staging.length;
                for (const Wound& wound : staging.wounds) {
                    // The end is excluded, so a blow exactly at a change of shots belongs to the
                    // later shot alone.
                    if (wound.time < start || wound.time >= end) continue;
                    const float share = (wound.time - start) / (end - start);
                    const vec3 eye = glm::mix(vectorOf(shot["from"]), vectorOf(shot["to"]), share);
                    const vec3 target = glm::mix(vectorOf(shot["lookFrom"]), vectorOf(shot["lookTo"]), share);
                    // Half the height of the picture at distance 1 from the eye.
                    const float edge = std::tan(glm::radians(shot["fieldOfView"].get<float>() / 2));
                    for (const vec3& point :
                         {woundAt(staging, wound),
                          nodeAt(staging, staging.attackers.begin()->second, "Head_M", wound.time) * vec3(0)}) {
                        // Depth counts forwards from the eye. A point behind it has a negative
                        // depth, which makes the limit below negative and fails the check.
                        const vec3 seen = glm::lookAt(eye, target, upward) * point;
                        // The picture is 16 to 9, so x is scaled down to be held against the same
                        // edge as y, with a tenth left as margin. At 60 degrees and depth 4 a
                        // point may lie about 2.08 up or down and 3.7 to the side.
                        EXPECT_LT(std::max(std::abs(seen.x) * 9 / 16, std::abs(seen.y)), 0.9f * edge * seen.z)
                            << wound.time;
                    }
                }
            }
        }
}

TEST(Staging, AMalformedEntryIsNamed) {
    json entries = json::parse(std::ifstream(stagingFile));
    // The third entry is reported as entry 2, for this message counts from 0.
    entries[2]["wounds"][0]["joint"] = "Tail";
    const std::string file = testing::TempDir() + "malformed_fatalities.json";
    std::ofstream(file) << entries;
    EXPECT_THAT([&] { readStagings(file); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::HasSubstr(file + ", entry 2: no joint is named Tail")));
    std::filesystem::remove(file);
}

} // namespace
} // namespace art::motion

/*
 * Turns a fighter's key attitudes into poses and clips. Keys are added in order of time, and meet
 * and touch reshape the last one, so calls have to follow the order of the action. To read a
 * moment, attitudeAt blends the keys and makes the feet step, solve turns the result into a pose,
 * and carriedAt moves a rider along with the saddle. From there frameAt goes on to the arena,
 * while record stays in the space of the model or the saddle.
 */
#include "motion/act.h"

#include "motion/horse.h"
#include "motion/puppet.h"
#include "motion/styles.h"

#include <cmath>

namespace art::motion {

namespace {

constexpr float longestStep = 0.85f;

float groundDistance(vec3 from, vec3 to) {
    return glm::length(vec2(to.x - from.x, to.z - from.z));
}

// A foot's way between two keys, in as many steps as it takes. It is off the ground for one part of each.
Foot stepping(Foot blended, const Foot& from, const Foot& to, float progress, int steps, vec2 airborne) {
    const float distance = groundDistance(from.position, to.position);
    // Capped so that a progress of 1 finishes the last step instead of beginning another. With 2
    // steps and airborne {0, 0.6}, a progress of 0.15 gives an air of 0.5: the top of the lift, a
    // quarter of the way along.
    const float step = std::min(std::floor(progress * steps), steps - 1.f);
    const float air = glm::clamp((progress * steps - step - airborne.x) / (airborne.y - airborne.x), 0.f, 1.f);
    const float lift = std::min(0.1f, 0.3f * distance) * std::sin(air * fullTurn / 2);
    blended.position =
        glm::mix(from.position, to.position, (step + glm::smoothstep(0.f, 1.f, air)) / steps) + upward * lift;
    return blended;
}

bool isOnFeet(const Attitude& attitude) {
    return attitude.hips.y > 0.6f && attitude.rightFoot.position.y < 0.01f && attitude.leftFoot.position.y < 0.01f;
}

} // namespace

// Adds up each span's length times its speed, so the moments must ascend. With speeds {1, 1}, {2,
// 0}, {3, 0.5}, a time of 4 gives 1 + 0 + 0.5 = 1.5; before the first moment it is 0.
float Pace::clipTime(float time) const {
    float played = 0;
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        const float until = index + 1 < speeds.size() ? std::min(time, speeds[index + 1].first) : time;
        played += std::max(0.f, until - speeds[index].first) * speeds[index].second;
    }
    return played;
}

std::vector<float> Pace::moments(float end) const {
    std::vector<float> all;
    for (std::size_t index = 0; index < speeds.size(); ++index) {
        // The clip stands still in a held span, so samples there would all fall on one clip time.
        if (speeds[index].second == 0) continue;
        const auto times = sampleTimes(speeds[index].first, index + 1 < speeds.size() ? speeds[index + 1].first : end);
        // A later span begins at the clip time where the one before it ended, even across a hold,
        // so its first sample is dropped.
        all.insert(all.end(), times.begin() + !all.empty(), times.end());
    }
    return all;
}

Clip Pace::retimed(Clip clip) const {
    for (float& time : clip.times) time = clipTime(time);
    return clip;
}

Frame Entrance::placeAt(float time) const {
    return place * Frame{forward * runSpeed * std::min(time, runsUntil)};
}

Act::Act(Entrance entrance, const Attitude& start, Reach weapon)
    : entrance(std::move(entrance)), weapon(weapon), keys(start) {
    // The parameter has been moved from, so the member is read. The extra key holds the start
    // until the clip first moves. At least one speed must differ from 0, or there is no front to
    // take.
    const float firstMove = this->entrance.pace.moments(60).front();
    if (firstMove > 0) keys.at(firstMove);
}

void Act::ride(std::function<Frame(float)> saddle, float leaves) {
    saddleAt = std::move(saddle);
    leavesSaddle = leaves;
}

// Undoes the run as it stands at the last key's time, so add the key before asking.
vec3 Act::inOwnSpace(vec3 point) {
    return entrance.placeAt(lastTime()).inverse() * point;
}

void Act::meet(vec3 point, float along) {
    Attitude& key = last();
    // Each round solves the pose afresh and corrects part of the height: a miss of 0.1 m raises
    // the hand by 0.03 and lifts the blade by 2.8 degrees. Hips and feet shift by the same level
    // offset, which keeps the stance.
    for (int round = 0; round < 30; ++round) {
        const vec3 miss = inOwnSpace(point) - solve(key, weapon)[rightWeapon] * (forward * along);
        key.rightHand.position.y += 0.3f * miss.y;
        key.rightHand.dip -= 28 * miss.y;
        for (vec3* place : {&key.hips, &key.rightFoot.position, &key.leftFoot.position})
            *place += vec3(miss.x, 0, miss.z);
    }
}

void Act::touch(vec3 point) {
    Attitude& key = last();
    const Pose pose = solve(key, weapon);
    const vec3 shoulders = (pose[humanoid::RightShoulder].position + pose[humanoid::LeftShoulder].position) / 2.f;
    // A hand's place is told along the axes of the hips, so the offset from the shoulders is
    // turned back by the whole rotation of the hips.
    key.left(glm::inverse(turned(key.yaw, key.pitch, key.roll)) * (inOwnSpace(point) - shoulders));
}

void Act::roll(float end, float distance) {
    const float start = lastTime();
    constexpr std::array heights{0.78f, 0.72f, 0.34f, 0.3f};
    constexpr int parts = heights.size() + 1;
    // Five parts of 72 degrees: four keys at 72, 144, 216 and 288, and the crouch as the fifth.
    for (int part = 1; part < parts; ++part) {
        const float pitch = 360.f * part / parts;
        Attitude& key = at(std::lerp(start, end, float(part) / parts)).advance(distance / parts);
        key.height(heights[part - 1]).tumble(pitch).torso(55).head(35).left({-0.22f, -0.15f, 0.3f});
        const Frame body{key.hips, turned(key.yaw, pitch)};
        key.rightFoot = {body * vec3(0.13f, -0.5f, 0.08f), key.yaw, pitch};
        key.leftFoot = {body * vec3(-0.13f, -0.55f, -0.02f), key.yaw, pitch};
    }
    // Count the whole turn as made before the roll, so that later keys are upright at a pitch of 0.
    for (auto& [time, key] : keys) key.pitch -= 360;
    // Has to come after the subtraction, because stand sets a pitch of 0, the upright end of the
    // turn.
    at(end).advance(distance / parts).stand(footing::crouched).torso(32).head(-8);
    // The feet kept their own pitches of 72, 144, 216 and 288, which become 72, 144, 150 and 0.
    for (auto& [time, key] : keys)
        if (time > start && time < end)
            for (Foot* foot : {&key.rightFoot, &key.leftFoot})
                foot->pitch = foot->pitch > 250 ? 0 : std::min(foot->pitch, 150.f);
}

Attitude Act::attitudeAt(float time) const {
    Attitude attitude = keys.sample(time);
    const auto [before, after] = keys.around(time);
    const Attitude &from = before.value, &to = after.value;
    if (after.time > before.time && isOnFeet(from) && isOnFeet(to)) {
        const float way = groundDistance(from.hips, to.hips);
        // Steps follow the travel of the hips, so the feet keep pace with however the keys blend.
        // When the hips barely move, time takes over, as the quotient would be unsteady or divide
        // by zero.
        const float progress = way > 0.15f ? std::min(1.f, groundDistance(from.hips, attitude.hips) / way)
                                           : (time - before.time) / (after.time - before.time);
        const float rightWay = groundDistance(from.rightFoot.position, to.rightFoot.position);
        const float leftWay = groundDistance(from.leftFoot.position, to.leftFoot.position);
        // Hips that travel 2 m take 3 steps. The foot with farther to go lifts first, and the
        // other leaves the ground shortly before it lands.
        const int steps = std::max(1, int(std::ceil(way / longestStep)));
        const vec2 first{0, 0.6f}, second{0.4f, 1};
        const bool rightFirst = rightWay >= leftWay;
        attitude.rightFoot =
            stepping(attitude.rightFoot, from.rightFoot, to.rightFoot, progress, steps, rightFirst ? first : second);
        attitude.leftFoot =
            stepping(attitude.leftFoot, from.leftFoot, to.leftFoot, progress, steps, rightFirst ? second : first);
    }
    // Whoever is off the ground breathes.
    attitude.lean += 0.9f * glm::smoothstep(0.3f, 0.6f, attitude.hips.y) * std::sin(3.3f * time);
    return attitude;
}

Frame Act::carriedAt(float time) const {
    if (!saddleAt) return {};
    // Time stops at the leaving, so the saddle's last frame fades out over 0.7 seconds instead of
    // dropping the rider at once.
    const Frame carried = saddleAt(std::min(time, leavesSaddle)) * Frame{-horse::saddle};
    const float share = 1 - glm::smoothstep(0.f, 0.7f, time - leavesSaddle);
    return {carried.position * share, glm::slerp(turned(0), carried.rotation, share)};
}

Pose Act::poseAt(float time) const {
    Pose pose = solve(attitudeAt(time), weapon);
    const Frame carried = carriedAt(time);
    for (Frame& node : pose) node = carried * node;
    return pose;
}

Frame Act::frameAt(float time, int node) const {
    return entrance.placeAt(time) * poseAt(time)[node];
}

Clip Act::record(std::string name, float end) const {
    return bake(std::move(name), humanoid::skeleton(), entrance.pace.moments(end), [&](float time) {
        Pose pose = poseAt(time);
        // Not capped as in carriedAt: the clip stays in the space of the moving saddle even after
        // the rider has left it.
        const Frame intoSaddle = saddleAt ? saddleAt(time).inverse() : Frame{};
        for (Frame& node : pose) node = intoSaddle * node;
        return pose;
    });
}

} // namespace art::motion

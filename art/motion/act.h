// One fighter's part in a fatality: key poses in the fighter's own space, at seconds from the start of the cinematic.
// The game starts, holds and slows the clips as it goes; baking undoes that, so the keys say what is seen and when.
#pragma once

#include "motion/attitude.h"
#include "motion/keys.h"
#include "motion/weapon_shapes.h"

namespace art::motion {

// How the game plays a clip: from each moment on, at that speed. The first moment starts it.
struct Pace {
    std::vector<std::pair<float, float>> speeds;

    float start() const { return speeds.front().first; }
    float clipTime(float time) const;
    // Samples from the start to `end`, and the clip made at those moments put on its own time.
    std::vector<float> moments(float end) const;
    Clip retimed(Clip clip) const;
};

// Where a fighter's model is, and how it is played.
struct Entrance {
    Frame place;
    Pace pace;
    float runsUntil = 0; // the game carries the model forward at a run until then

    Frame placeAt(float time) const;
};

class Act {
public:
    Act(Entrance entrance, const Attitude& start, Reach weapon);

    // A new last key, which starts as a copy of the one before.
    Attitude& at(float time) { return keys.at(time); }
    Attitude& last() { return keys.last().value; }
    float lastTime() { return keys.last().time; }

    // Makes the fighter a rider, who moves with the saddle until `leaves` and whose clip is in the saddle's space.
    void ride(std::function<Frame(float)> saddleAt, float leaves = 1e6f);

    // A place in the arena, in the space of the last key.
    vec3 inOwnSpace(vec3 point);
    // Moves the last key, feet and all, until the point `along` the weapon lies on a point of the arena.
    void meet(vec3 point, float along);
    // Puts the last key's left hand on a point of the arena.
    void touch(vec3 point);
    // A forward roll along the ground from the last key, which ends at `end` in a crouch.
    void roll(float end, float distance);

    // Where a joint or attachment point is in the arena.
    Frame frameAt(float time, int node) const;
    // The clip from the act's start to `end`, its keys still at the cinematic's time.
    Clip record(std::string name, float end) const;

    const Entrance entrance;
    const Reach weapon;

private:
    Attitude attitudeAt(float time) const;
    Frame carriedAt(float time) const;
    Pose poseAt(float time) const;

    Keys<Attitude> keys;
    std::function<Frame(float)> saddleAt;
    float leavesSaddle = 0;
};

} // namespace art::motion

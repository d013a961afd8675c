// For the tests of cinematics that look at how the fallen lie by the one who killed them.
#pragma once

#include "arena_test.h"
#include "bodies.h"

#include "platform/animation/timeline_director.h"
#include "platform/core/game_clock.h"
#include "platform/render/camera.h"

#include <map>

namespace kestrava {

class FallTest : public ArenaTest {
protected:
    // What a cinematic showed of the victim once it was down. Places are in the arena's space.
    struct Fall {
        float lyingSince = -1;
        float deepest = 0, deepestAt = -1;       // how far some part of it lay in the attacker's body
        float mostHidden = 0, mostHiddenAt = -1; // the share of its head behind the attacker, as the camera saw it
        vec3 hips, head;                         // as they last were
        std::map<std::string, vec3> attackersJoints;
    };

    float now() const { return director->clip->time(); }

    // Steps the running cinematic until `until`, or its end if that comes first, watching the victim.
    Fall watchTheFall(float until) const {
        // An archer falls from the saddle: it is the rider who must lie.
        const auto personOf = [](SceneObject& figure) -> SceneObject& {
            const Ref<SceneObject> saddle = figure.findDescendant("Saddle");
            return saddle ? *saddle : figure;
        };
        const vec3 origin = director->object().position();
        const auto at = [&](SceneObject& figure, const char* joint) {
            return personOf(figure).findDescendant(joint)->position() - origin;
        };
        Fall fall;
        EXPECT_TRUE(stepUntil([&] {
            if (!director->InFatality) return true;
            fall.hips = at(victim(), "Root_M");
            fall.head = at(victim(), "Head_M");
            for (const char* joint : {"Root_M", "Knee_L", "Knee_R", "Ankle_L", "Ankle_R"})
                fall.attackersJoints[joint] = at(attacker(), joint);
            if (fall.lyingSince < 0 && fall.hips.y < 0.35f) fall.lyingSince = now();
            if (fall.lyingSince >= 0 && GameClock::frame() % 6 == 0) {
                const std::vector<vec3> fallen = skinIn(*director->secondPlace);
                const Skin standing = skinOfTree(attacker(), false);
                const float depth = depthInside(fallen, standing.points);
                if (depth > fall.deepest) std::tie(fall.deepest, fall.deepestAt) = std::pair(depth, now());
                // A head behind the attacker's legs looks as if it were in them.
                const vec3 headJoint = fall.head + origin;
                std::vector<vec3> headSkin;
                std::ranges::copy_if(fallen, std::back_inserter(headSkin),
                                     [&](vec3 point) { return glm::distance(point, headJoint) < 0.22f; });
                const float hidden = shareHidden(headSkin, standing, director->secondCamera->worldToClip(16.f / 9));
                if (hidden > fall.mostHidden) std::tie(fall.mostHidden, fall.mostHiddenAt) = std::pair(hidden, now());
            }
            return now() > until;
        }));
        return fall;
    }

    // Down, on the ground, and clear of the attacker: no part of it in the attacker's body, its head not behind the
    // attacker's legs, and hips and head further from the attacker's legs than a foot's length and a head's breadth.
    static void expectClear(const Fall& fall) {
        EXPECT_GE(fall.lyingSince, 0);
        EXPECT_LT(fall.deepest, 0.01f) << "in the attacker at " << fall.deepestAt << ", down from " << fall.lyingSince;
        EXPECT_LT(fall.mostHidden, 0.25f) << "of the head behind the attacker at " << fall.mostHiddenAt;
        EXPECT_LT(fall.hips.y, 0.35f);
        EXPECT_LT(fall.head.y, 0.45f);
        for (const auto& [joint, place] : fall.attackersJoints) {
            for (const vec3& part : {fall.hips, fall.head})
                EXPECT_GT(glm::distance(vec2(place.x, place.z), vec2(part.x, part.z)), 0.5f) << joint;
        }
    }
};

} // namespace kestrava

/*
 * Holds the gaits against the ground they are meant for. slideOf follows one point of a foot
 * through the clip, adds the way the figure covers at the gait's speed and reports how far the
 * point drifts while it is down. The other test compares the two ends of each clip, so that it can
 * repeat without a jerk.
 */
#include "kit/snapshot.h"
#include "motion/clip_files.h"
#include "motion/styles.h"

#include <gmock/gmock.h>

#include <optional>

namespace art::motion {
namespace {

// How far a point of a foot gets from where it touched the ground, before it leaves it again.
float slideOf(const Model& model, const Clip& clip, const char* foot, vec3 point, float speed) {
    // Stays -1 if the foot does not touch the ground at any key, which the check below tells apart
    // from a foot that does not slide.
    float slide = -1;
    std::optional<vec3> touchedAt;
    for (const float time : clip.times) {
        // A planted foot has to move back in the clip as fast as the figure moves on, and then
        // this sum stands still.
        const vec3 place = vec3(nodePlacement(model, foot, {&clip, time}) * vec4(point, 1)) + forward * speed * time;
        if (place.y > 0.002f) {
            // A lifted foot forgets where it stood, so each step is measured from its own
            // touchdown.
            touchedAt.reset();
            continue;
        }
        touchedAt = touchedAt.value_or(place);
        slide = std::max(slide, glm::distance(place, *touchedAt));
    }
    return slide;
}

TEST(Gaits, FeetAndHoovesTouchTheGroundAndDoNotSlideOnIt) {
    const Model people = humanoidClips(), horses = horseClips();
    const auto check = [](const Model& model, std::initializer_list<const char*> feet, vec3 sole) {
        for (const Clip& clip : model.clips) {
            // A rider's feet hang beside the horse and have no ground to touch.
            if (clip.name.starts_with("rider")) continue;
            const float speed = clip.name.ends_with("walk") ? walkSpeed : clip.name.ends_with("run") ? runSpeed : 0;
            // The range runs from just below 0 to about 0.03, so it refuses both a longer slide
            // and the -1 of a foot that stays in the air.
            for (const char* foot : feet)
                EXPECT_THAT(slideOf(model, clip, foot, sole, speed), testing::FloatNear(0.015f, 0.0151f))
                    << clip.name << ' ' << foot;
        }
    };
    check(people, {"Ankle_R", "Ankle_L"}, {0, -0.09f, 0.16f});
    check(horses, {"ForeHoof_R", "ForeHoof_L", "HindHoof_R", "HindHoof_L"}, {0, -0.13f, 0});
}

TEST(Gaits, EveryLoopEndsAsItBegins) {
    for (const Model& model : {humanoidClips(), horseClips()})
        for (const Clip& clip : model.clips) {
            // A point away from each node's origin is compared, so that a node which ends up
            // turned is noticed as well as one that has moved.
            const auto first = nodePlacements(model, &clip, 0), last = nodePlacements(model, &clip, clip.times.back());
            for (std::size_t node = 0; node < first.size(); ++node)
                EXPECT_LT(glm::distance(first[node] * vec4(1), last[node] * vec4(1)), 0.01f)
                    << clip.name << ' ' << model.nodes[node].name;
        }
}

} // namespace
} // namespace art::motion

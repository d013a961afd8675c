/*
 * Steps an emitter through simulated time and checks how many particles live, which way they leave
 * and where they come to rest.
 */
#include "platform/render/particle_emitter.h"

#include "platform/core/frame.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

using ParticleEmitterTest = SceneTest;

TEST_F(ParticleEmitterTest, EmitsForItsDurationAtItsPlaybackSpeedAndAgainWhenShown) {
    const auto emitter =
        make<ParticleEmitter>("Spray", ParticleStyle{.burst = 3, .rate = 10, .duration = 1.05f, .life = {4, 4}});
    emitter->playbackSpeed = 2;
    stepSeconds(1);
    // One second at speed 2 is 2 s for the emitter, past its 1.05 s: the burst of 3 and 10 whole
    // particles out of 10 * 1.05 make 13.
    EXPECT_EQ(emitter->particles().size(), 13u);
    // At 6 s even a particle born at 1.05 s has outlived its 4 s.
    stepSeconds(2);
    EXPECT_TRUE(emitter->particles().empty());

    emitter->object().setActive(false);
    emitter->object().setActive(true);
    step();
    EXPECT_EQ(emitter->particles().size(), 3u);
}

TEST_F(ParticleEmitterTest, ParticlesLeaveWithinTheSpreadAndLieOnTheGround) {
    const auto emitter = make<ParticleEmitter>(
        "Spray", ParticleStyle{.burst = 50, .spread = 30, .life = {9, 9}, .acceleration = {0, -10, 0}});
    emitter->object().setEuler({0, 90, 0});
    emitter->ground = SceneObject::create("Ground");
    emitter->ground->setPosition({0, -2, 0});
    stepFrame(0);
    ASSERT_EQ(emitter->particles().size(), 50u);
    // The turn points the emitter along +x, and at speed 1 a particle 30 degrees off keeps cos 30
    // = 0.866 of it.
    for (const Particle& particle : emitter->particles()) EXPECT_GT(particle.velocity.x, 0.865f);
    stepSeconds(3);
    for (const Particle& particle : emitter->particles()) EXPECT_EQ(particle.position.y, -2);
}

} // namespace
} // namespace kestrava

/*
 * Simulates particles in world space. Enabling clears the run, and the next late frame starts it
 * with the burst and the head start; from then on each late frame advances it by the scaled game
 * time.
 */
#include "platform/render/particle_emitter.h"

#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"

#include <glm/gtc/constants.hpp>

namespace kestrava {

void ParticleEmitter::restart() {
    *run = {};
}

void ParticleEmitter::onEnable() {
    Enrolled::onEnable();
    restart();
}

// Starting late in the frame lets whoever showed the emitter put it in place first.
void ParticleEmitter::onLateFrame() {
    if (!run->started) start();
    advance(GameClock::delta() * playbackSpeed);
}

void ParticleEmitter::start() {
    constexpr float coarseStep = 0.1f;
    run->started = true;
    run->chance.seed(static_cast<unsigned>(GameClock::frame()) * 7919u + handle().slot * 104729u);
    for (int count = 0; count < style.burst; ++count) emit();
    while (run->time < style.headStart) advance(coarseStep);
}

void ParticleEmitter::advance(float seconds) {
    // Only time before `duration` runs out counts: at a rate of 10, a step of 0.1 with 0.05 left
    // adds 0.5. Fractions stay owed until they make a whole particle.
    run->owed += style.rate * glm::clamp(style.duration - run->time, 0.f, std::max(seconds, 0.f));
    run->time += seconds;
    for (; run->owed >= 1; --run->owed) emit();

    for (Particle& particle : run->particles) move(particle, seconds);
    std::erase_if(run->particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // A landed particle still ages, so it disappears in its turn.
    if (particle.landed) return;

    const float phase = particle.quirk * 40 + particle.age * (1.6f + particle.quirk * 0.5f);
    const vec3 wander = vec3(std::sin(phase), 0.3f * std::sin(2 * phase), std::cos(0.7f * phase)) * style.flutter;
    // Dividing keeps strong drag from reversing the flight: a drag of 5 over 0.3 seconds leaves 1
    // / 2.5 = 0.4 of the speed, where multiplying by 1 - 1.5 would give -0.5.
    particle.velocity = (particle.velocity + style.acceleration * seconds) / (1 + style.drag * seconds);
    particle.position += (particle.velocity + wander) * seconds;

    if (ground && particle.position.y <= ground->position().y) {
        particle.position.y = ground->position().y;
        particle.landed = true;
    }
}

void ParticleEmitter::emit() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at its axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = draw({std::cos(glm::radians(style.spread)), 1});
    const float around = draw({0, glm::two_pi<float>()});
    const vec3 direction(vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.f)), along);
    const vec3 offset{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    run->particles.push_back({.position = object().toWorld(offset * style.box),
                              .velocity = object().rotation() * direction * draw(style.speed),
                              .size = draw(style.size),
                              .life = draw(style.life),
                              .quirk = draw({-1, 1})});
}

float ParticleEmitter::draw(ParticleStyle::Range range) {
    return glm::mix(range.low, range.high,
                    static_cast<float>(run->chance()) / static_cast<float>(std::minstd_rand::max()));
}

} // namespace kestrava

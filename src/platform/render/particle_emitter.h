// Throws out small flat shapes along its object's +z: sprays, sparks, dust, petals. It starts whenever it is enabled
// or its object is shown. Particles live in the world, so they do not follow the emitter once they have left it.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/enrolled.h"
#include "platform/core/math.h"

#include <limits>
#include <random>

namespace kestrava {

struct ParticleStyle {
    // Each particle draws its own value between the two.
    struct Range {
        float low, high;
    };
    enum class Facing {
        Camera,
        Flight,   // drawn out along its path by `stretch`
        Tumbling, // turns over by `spin`, like a petal
        Ground    // lies flat, like a pool
    };
    static constexpr float forever = std::numeric_limits<float>::infinity();

    int burst = 0;  // at the start
    float rate = 0; // a second, for `duration`
    float duration = forever;
    float headStart = 0; // seconds already played at the start, so that weather is under way
    vec3 box{0};         // the size of the space in which they appear, along the object's axes
    float spread = 20;   // degrees away from +z, up to 180

    Range life{1, 1};
    Range speed{1, 1};
    Range size{0.1f, 0.1f}; // metres across
    float endSize = 1;      // as a multiple of the size at birth
    vec3 acceleration{0};   // gravity and wind
    float drag = 0;         // the share of its speed lost in a second, roughly
    float flutter = 0;      // metres a second of wandering

    Sprite sprite; // none for a plain disc
    Color color{1};
    Color endColor{1};     // multiplies `color` more and more with age
    float fadeOut = 0.25f; // the last share of life, over which it vanishes
    bool glows = false;    // adds its light to what is behind it
    Facing facing = Facing::Camera;
    float stretch = 0.04f; // seconds of flight that a particle spans
    float spin = 0;        // degrees a second, at most
    float splash = 1;      // how much wider it is once it has landed
};

struct Particle {
    vec3 position;
    vec3 velocity;
    float size;
    float life;
    float age = 0;
    float quirk; // from -1 to 1: makes its turning and wandering its own
    bool landed = false;
};

class ParticleEmitter : public Enrolled<ParticleEmitter> {
public:
    explicit ParticleEmitter(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;
    float playbackSpeed = 1;
    Ref<SceneObject> ground; // particles land at this object's height and lie there; none lets them fall on

    void restart();
    const std::vector<Particle>& particles() const { return run->particles; }

private:
    struct Run {
        std::vector<Particle> particles;
        std::minstd_rand chance; // its own, so that effects never shift the game's draws
        float time = 0;
        float owed = 0; // particles due but not yet thrown
        bool started = false;
    };

    void onEnable() override;
    void onLateFrame() override;
    void start();
    void advance(float seconds);
    void move(Particle& particle, float seconds) const;
    void emit();
    float draw(ParticleStyle::Range range);

    Uncopied<Run> run;
};

} // namespace kestrava

// The sounds of figures on the move. Each outlasts the longest move, and the game stops it on arrival.
#include "kit/noise.h"
#include "sounds/foley.h"
#include "sounds/instruments.h"
#include "sounds/recording.h"

namespace art::sounds {
namespace {

// Seconds from one footfall to the next, as in the clips.
constexpr double walkStep = 0.5, runStep = 0.34, canterStride = 0.56;
constexpr double walkSeconds = 10, runSeconds = 7;

// How much of each is heard with every step.
struct Walker {
    // Weight goes to footstep and shapes its sound; armour and cloth are plain gains.
    double weight, armour, cloth;
    double ornaments = 0, ornamentPitch = 0; // the rings of a staff, or the bells of hairpins
};

Mix steps(const Walker& walker, bool running) {
    const double interval = running ? runStep : walkStep, seconds = running ? runSeconds : walkSeconds;
    // Seeded from the walker and the gait, 50 for a walking pawn and 51 for a running one, so each
    // run of the program repeats the same steps.
    Dice dice(int(walker.weight * 100) + running);
    Mix mix;
    for (int step = 0; step * interval < seconds; ++step) {
        // The random delay is added to an exact multiple of the interval, so it does not build up
        // and the steps stay with the clip.
        const double time = step * interval + dice.between(0, 0.012f), pan = step % 2 ? 0.12 : -0.12;
        const int seed = dice.below(9999);
        mix.add(time, footstep(walker.weight + 0.2 * running, seed), dice.between(0.75f, 1), pan);
        mix.add(time + 0.02, armourRattle(seed), walker.armour * dice.between(0.6f, 1), -pan);
        // Runs from 0.2 to 0.8 of the interval, which puts the cloth between two footfalls.
        mix.add(time + interval * 0.2, swish(interval * 0.6, 1900, seed), walker.cloth, -pan);
        if (walker.ornaments > 0 && step % 2 == 0)
            for (double late : {0.02, 0.06, 0.13})
                mix.add(time + late, chime(walker.ornamentPitch * dice.between(0.9f, 1.25f)), walker.ornaments, 0.2);
    }
    // The room comes first because it lengthens the mix; trim then cuts the tail and fades it at
    // the exact length.
    mix.reverberate(0.5, 0.15);
    mix.trim(0, seconds);
    return mix;
}

Mix horse(bool neighing) {
    const double seconds = neighing ? 3 : runSeconds;
    Mix mix;
    addCanter(mix, 0, seconds, 1);
    if (neighing) mix.add(0.2, neigh(1), 0.55);
    mix.reverberate(0.6, 0.18);
    mix.trim(0, seconds);
    return mix;
}

} // namespace

// Adds three hoofbeats per stride, at 0, 0.12 and 0.25 s, then a rattle at 0.28 and a rest. Seeds
// run on from stride to stride (stride 2 uses 6, 7 and 8), so no two beats of one call are the
// same take. The last stride may ring on past `to`, which the caller has to trim.
void addCanter(Mix& mix, double from, double to, double gain) {
    for (int stride = 0; from + stride * canterStride < to; ++stride) {
        const double time = from + stride * canterStride;
        mix.add(time, hoof(stride * 3), gain * 0.65, -0.15);
        mix.add(time + canterStride * 0.22, hoof(stride * 3 + 1), gain * 0.8);
        mix.add(time + canterStride * 0.44, hoof(stride * 3 + 2), gain, 0.15);
        mix.add(time + canterStride * 0.5, armourRattle(stride), gain * 0.14);
    }
}

std::vector<Recording> gaits() {
    const auto onFoot = [](const char* key, Walker walker, bool running) {
        // Walking is mastered 2 dB below running. The walker is captured by value because the
        // function is called after onFoot has returned.
        return Recording{key, touchLoudness - 2 * !running, [=] { return steps(walker, running); }};
    };
    constexpr Walker pawn{0.5, 0.12, 0.05}, samurai{0.85, 0.4, 0.04}, monk{0.6, 0, 0.13, 0.022, 2500};
    constexpr Walker queen{0.15, 0, 0.2, 0.014, 4200}, ninja{0, 0, 0.4};
    return {onFoot("Pawn_Walks_1", pawn, false),
            onFoot("Pawn_Runs", pawn, true),
            onFoot("Samurai_Walk", samurai, false),
            onFoot("Samurai_Run", samurai, true),
            onFoot("Monk_Walk", monk, false),
            onFoot("Monk_Run", monk, true),
            onFoot("Queen_Walk_mixdown", queen, false),
            onFoot("Queen_Run_mixdown", queen, true),
            onFoot("Ninja_Moves_mixdown", ninja, true),
            {"Horse", touchLoudness + 4, [] { return horse(true); }},
            {"Horse_V2", touchLoudness, [] { return horse(false); }}};
}

} // namespace art::sounds

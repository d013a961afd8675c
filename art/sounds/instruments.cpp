/*
 * Turns scale steps into frequencies and synthesises the notes of each instrument. Struck and
 * plucked ones are mostly lists of decaying modes with a short burst of noise for the blow. Blown
 * and held ones are rendered sample by sample under an envelope, and those whose pitch moves add
 * up their phase as they go, so their samples must be computed in order.
 */
#include "sounds/instruments.h"

#include "kit/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::sounds {
namespace {

double pitchOf(int step, const std::array<int, 5>& semitones) {
    // Rounds down, not towards zero, so that steps below 0 work: step -1 gives octave -1 and index
    // 4, which in the dark scale is the B flat at 233 Hz.
    const int octave = int(std::floor(step / 5.0));
    return 293.665 * std::exp2(octave + semitones[step - octave * 5] / 12.0);
}

// Rises over `attack`, holds, and falls over the last `release`.
double held(double time, double attack, double release, double end) {
    // Stopping the time at `attack` freezes the first swell at its peak; the second does the same,
    // counting back from the end. With an attack of 0.07, a release of 0.45 and an end of 2, the
    // level holds from 0.07 to 1.55 s.
    return swell(std::min(time, attack), attack, end + attack) *
           swell(std::min(end - time, release), release, end + release);
}

} // namespace

double darkScale(int step) {
    return pitchOf(step, {0, 1, 5, 7, 8});
}

double brightScale(int step) {
    return pitchOf(step, {0, 2, 5, 7, 9});
}

Signal taiko(double frequency, int seed) {
    // The modes of a round skin, which is tighter, and so higher, just after the blow.
    constexpr std::array<Mode, 6> skin{
        {{1, 1, 0.26}, {1.59, 0.65, 0.17}, {2.14, 0.55, 0.12}, {2.65, 0.4, 0.09}, {3.6, 0.3, 0.06}, {4.9, 0.2, 0.04}}};
    Signal drum = render(1.8, [&](double time) {
        // The extra term makes the pitch start 46% high (0.016 / 0.035) and settle within about a
        // tenth of a second: a 100 Hz drum begins near 146 Hz. It is added to the time, not the
        // frequency, so the phase has no jumps.
        const double phase = fullTurn * frequency * (time + 0.016 * (1 - std::exp(-time / 0.035)));
        double sum = 0;
        for (const Mode& mode : skin)
            sum += mode.strength * std::sin(phase * mode.frequency) * std::exp(-time / mode.decay);
        // Besides thickening the tone, tanh keeps the skin within 1, so the gains of the bursts
        // below have a fixed meaning.
        return std::tanh(sum * 0.8);
    });
    addInto(drum, burst(frequency * 5, 0.8, 0.05, seed), 0, 0.5);
    addInto(drum, burst(1500, 0.7, 0.008, seed), 0, 0.35);
    return normalised(drum);
}

Signal shimeDrum(int seed) {
    Signal drum = ring({{392, 1, 0.05}, {625, 0.6, 0.04}, {838, 0.5, 0.03}, {1130, 0.3, 0.02}});
    addInto(drum, burst(2400, 0.8, 0.012, seed), 0, 0.9);
    return normalised(drum);
}

Signal woodBlock(double frequency) {
    Signal block = ring({{frequency, 1, 0.022}, {frequency * 1.58, 0.5, 0.014}, {frequency * 2.71, 0.35, 0.008}});
    // Seeding from the pitch gives each note its own click, yet the same one each time.
    addInto(block, burst(frequency * 3, 0.7, 0.002, int(frequency)), 0, 0.6);
    return normalised(block);
}

Signal templeBell(double frequency) {
    std::vector<Mode> modes;
    // A cast bell is never quite round, so each of its tones is two that beat.
    for (Mode mode : {Mode{1, 1, 1.3},
                      {2, 0.7, 1},
                      {2.76, 0.8, 0.9},
                      {4.07, 0.45, 0.6},
                      {5.4, 0.4, 0.45},
                      {7.1, 0.2, 0.3},
                      {8.93, 0.15, 0.2},
                      {13.3, 0.1, 0.1}}) {
        modes.push_back({frequency * mode.frequency, mode.strength, mode.decay});
        // The partner is offset in hertz, so the beating does not depend on the bell's pitch: 1.4
        // a second for the lowest tone, 5.1 for the highest. At half strength it never cancels its
        // twin entirely.
        modes.push_back({frequency * mode.frequency + 1.1 + mode.frequency * 0.3, mode.strength * 0.5, mode.decay});
    }
    Signal bell = normalised(ring(modes));
    addInto(bell, burst(400, 0.7, 0.02, 1), 0, 0.3);
    return normalised(bell);
}

Signal chime(double frequency) {
    return normalised(ring({{frequency, 1, 0.45},
                            {frequency + 3, 0.4, 0.5},
                            {frequency * 2.71, 0.35, 0.2},
                            {frequency * 5.1, 0.12, 0.07}}));
}

Signal koto(double frequency) {
    constexpr double pluckedAt = 0.13, stiffness = 0.00008;
    std::vector<Mode> modes;
    for (int harmonic = 1; harmonic <= 22; ++harmonic) {
        // Stiffness sharpens the upper harmonics: the 22nd lies about 1.9% above a true multiple.
        const double pitch = frequency * harmonic * std::sqrt(1 + stiffness * harmonic * harmonic);
        // A string plucked at 0.13 of its length barely sounds the harmonics with a still point
        // near there, such as the 8th. A negative strength only inverts the wave.
        const double strength = std::sin(fullTurn / 2 * harmonic * pluckedAt) / std::pow(harmonic, 1.15);
        const double decay = 1 / (0.7 + pitch / 750);
        // A string swings in two planes: one loud and brief, one that sings on.
        modes.push_back({pitch, strength, decay * 0.3});
        modes.push_back({pitch * 1.0007, strength * 0.6, decay});
    }
    Signal note = normalised(ring(modes));
    addInto(note, burst(3200, 1, 0.003, int(frequency)), 0, 0.25);
    addInto(note, ring({{190, 0.1, 0.03}, {430, 0.07, 0.02}}));
    return normalised(note);
}

Signal flute(double frequency, double seconds, int seed) {
    Dice dice(seed * 7919 + 3);
    Filter pipe, air, airSoftener, waver;
    double phase = 0;
    return normalised(render(seconds, [&](double time) {
        const double hiss = dice.between(-1, 1), unsteady = waver(hiss, 9).low * 40;
        // Vibrato starts at 0.45 s and is full at 1.35, so shorter notes have none.
        const double vibrato = std::clamp((time - 0.45) / 0.9, 0.0, 1.0) * std::sin(fullTurn * 5.1 * time);
        const double semitones = -0.8 * std::exp(-time / 0.06) + 0.2 * vibrato + 0.04 * unsteady;
        // The pitch changes from sample to sample, so phase is summed; frequency times time would
        // jump with each change.
        phase += fullTurn * frequency * std::exp2(semitones / 12) / sampleRate;

        // Force multiplies the second harmonic once and the higher ones twice, so the note
        // brightens as it swells.
        const double force = 0.65 + 0.35 * swell(time, seconds * 0.45, seconds);
        const double tone =
            std::sin(phase) +
            force * (0.24 * std::sin(2 * phase) +
                     force * (0.2 * std::sin(3 * phase) + 0.05 * std::sin(4 * phase) + 0.03 * std::sin(5 * phase)));
        const double breath = pipe(hiss, frequency * 2, 12).band * 0.9 +
                              airSoftener(air(hiss, 2200, 0.9).band, 5000).low * (0.14 + 0.7 * std::exp(-time / 0.08));
        // The release is at most 35% of the note, which leaves short notes room for their attack.
        return (tone * force * (1 + 0.1 * vibrato + 0.05 * unsteady) + breath) *
               held(time, 0.07, std::min(0.45, seconds * 0.35), seconds);
    }));
}

Signal drone(double frequency, double seconds) {
    return normalised(render(seconds, [&](double time) {
        const double phase = fullTurn * frequency * time;
        // The factors lie slightly off whole numbers, so the partials drift against each other: at
        // 100 Hz the first two beat every 3.3 s.
        const double tone = std::sin(phase) + 0.4 * std::sin(phase * 1.003) + 0.4 * std::sin(phase * 2.002) +
                            0.22 * std::sin(phase * 2.997) + 0.08 * std::sin(phase * 4.004);
        return tone * held(time, seconds * 0.35, seconds * 0.35, seconds);
    }));
}

Signal conch(double frequency, double seconds) {
    Dice dice(17);
    Filter shell, waver;
    double phase = 0;
    return normalised(render(seconds, [&](double time) {
        const double hiss = dice.between(-1, 1), force = held(time, 0.16, 0.3, seconds);
        // Starts three semitones low and sags by two at the end.
        const double semitones =
            -3 * std::exp(-time / 0.09) - 2 * std::exp((time - seconds) / 0.1) + waver(hiss, 14).low * 5;
        phase += fullTurn * frequency * std::exp2(semitones / 12) / sampleRate;
        double lips = hiss * 0.25;
        for (int harmonic = 1; harmonic <= 8; ++harmonic) lips += std::sin(phase * harmonic) / harmonic;
        // Force also opens the filter, from 1.4 to 3.4 times the pitch, so louder is brighter.
        return shell(lips, frequency * (1.4 + 2 * force), 1.5).low * force;
    }));
}

} // namespace art::sounds

/*
 * Builds sound effects from ringing modes, bursts of noise, and signals computed sample by sample
 * through filters. Small sounds are laid into larger ones at a time and a gain, so a change to
 * thud is also heard in cuts, falls, footsteps, hooves and clashing steel. Each effect is
 * normalised before it is returned, which lets a caller weigh one against another by gain alone.
 */
#include "sounds/foley.h"

#include "kit/noise.h"

#include <array>
#include <cmath>

namespace art::sounds {
namespace {

// The multiplier sets neighbouring seeds far apart: 0 gives 11 and 1 gives 7930. The product must
// fit in an int, which at 32 bits allows seeds up to about 271,000.
Dice diceFor(int seed) {
    return Dice(seed * 7919 + 11);
}

// Many small ticks, thinning out over the time given.
Signal scatter(int count, double seconds, int seed, const std::function<Signal(Dice&)>& tick) {
    Dice dice = diceFor(seed);
    Signal sum;
    for (int i = 0; i < count; ++i) {
        // The power draws ticks towards the start: a draw of 0.5 lands at 0.33 of the time, where
        // the gain is cut to 0.74. Both values are drawn before tick takes its own from the same
        // dice, which fixes the order of draws.
        const double late = std::pow(dice.between(0, 1), 1.6), gain = dice.between(0.3f, 1) * (1 - 0.8 * late);
        addInto(sum, tick(dice), late * seconds, gain);
    }
    return normalised(sum);
}

Signal thud(double frequency, double decay, int seed) {
    Signal sum = ring({{frequency, 1, decay}, {frequency * 1.7, 0.5, decay * 0.6}});
    addInto(sum, burst(frequency * 3, 0.7, decay * 0.6, seed), 0, 1.1);
    return normalised(sum);
}

// A rough throat, sounding through three resonances of a mouth.
Signal voice(double seconds, std::array<double, 3> formants, int seed, const std::function<double(double)>& pitchAt,
             const std::function<double(double)>& forceAt) {
    Dice dice = diceFor(seed);
    std::array<Filter, 3> mouth;
    Filter roughness, softener;
    double phase = 0;
    return normalised(render(seconds, [&](double time) {
        const double hiss = dice.between(-1, 1), force = forceAt(time), rough = roughness(hiss, 70).low * 16;
        // The share of a cycle that passes in one sample, 0.01 for 480 Hz at 48000 samples a
        // second. It is a divisor below, so pitchAt must stay above zero.
        const double step = pitchAt(time) * (1 + 0.04 * rough) / sampleRate;
        phase = std::fmod(phase + step, 1.0);
        // The sawtooth's drop is spread over two samples, which keeps it from aliasing.
        const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
        // Away from the drop both corrections are zero. With a step of 0.01 and a phase of 0.004,
        // `after` is 0.6 and lifts the wave from -0.992 to -0.632.
        const double throat = (2 * phase - 1 + after * after - before * before) * (1 + 0.5 * rough) + hiss * 0.6;

        double sum = 0;
        for (std::size_t i = 0; i < mouth.size(); ++i)
            sum += mouth[i](throat, formants[i] * (0.78 + 0.22 * force), 6 + 2.0 * i).band / (1 + 0.4 * i);
        return softener(std::tanh(sum * force * 2), 4200).low;
    }));
}

} // namespace

Signal swish(double seconds, double frequency, int seed) {
    Dice dice = diceFor(seed);
    Filter filter, softener;
    return normalised(render(seconds, [&](double time) {
        const double speed = swell(time, seconds * 0.75, seconds);
        // Speed moves the pitch as well as the loudness: for 1900 Hz the band climbs from 665 Hz
        // at speed 0 to 2565 at speed 1.
        const double air = filter(dice.between(-1, 1), frequency * (0.35 + speed), 2.6).band;
        return softener(air, frequency * 3).low * speed * speed;
    }));
}

Signal steelClash(double frequency, int seed) {
    Dice dice = diceFor(seed);
    std::vector<Mode> modes;
    // Two bars of nearly one size.
    for (double blade : {1.0, 1.17})
        for (double ratio : {1.0, 1.65, 2.47, 3.45, 4.59, 5.9, 7.4})
            modes.push_back({frequency * blade * ratio * dice.between(0.98f, 1.02f),
                             dice.between(0.4f, 1) / std::sqrt(ratio), dice.between(0.12f, 0.3f) / std::sqrt(ratio)});
    // Normalising here fixes the balance with the strike below, since the random modes would
    // otherwise sum to a different peak for each seed.
    Signal clash = normalised(ring(modes));
    addInto(clash, burst(3800, 0.6, 0.014, seed), 0, 0.9);
    addInto(clash, thud(240, 0.015, seed), 0, 0.4);
    return normalised(clash);
}

Signal swordDraw(int seed) {
    constexpr double slide = 0.34;
    Dice dice = diceFor(seed);
    std::array<Filter, 3> edges;
    Signal draw = normalised(render(slide, [&](double time) {
        const double hiss = dice.between(-1, 1);
        double sum = 0;
        for (std::size_t i = 0; i < edges.size(); ++i) sum += edges[i](hiss, (2300 + 1450.0 * i) * (1 + time), 22).band;
        return sum * swell(time, slide * 0.85, slide);
    }));
    addInto(draw, ring({{3050, 0.3, 0.2}, {4980, 0.22, 0.15}, {6900, 0.12, 0.1}}), slide * 0.88);
    return normalised(draw);
}

Signal cut(double weight, int seed) {
    // More weight makes the parts lower and longer: the thud falls from 97.5 Hz at 0.5 to 62.5 Hz
    // at 1.5.
    Signal blow = thud(115 - 35 * weight, 0.05 * weight, seed);
    addInto(blow, burst(3400 - 900 * weight, 1, 0.04 * weight, seed + 1), 0, 0.9);
    addInto(blow, burst(800, 1.4, 0.06 * weight, seed + 2), 0.01, 0.7);
    addInto(blow, steelClash(1900 - 400 * weight, seed), 0, 0.22);
    addInto(blow, spatter(seed), 0.05, 0.25 * weight);
    return normalised(blow);
}

Signal spatter(int seed) {
    return scatter(46, 0.55, seed, [](Dice& dice) {
        const double frequency = dice.between(600, 3000);
        return burst(frequency, 3, 0.007, dice.below(9999));
    });
}

Signal bodyFall(int seed) {
    Signal fall = thud(70, 0.08, seed);
    addInto(fall, thud(92, 0.05, seed + 1), 0.15, 0.6);
    addInto(fall, armourRattle(seed), 0.01, 0.45);
    addInto(fall, armourRattle(seed + 1), 0.16, 0.3);
    addInto(fall, burst(900, 0.6, 0.1, seed), 0, 0.2);
    return normalised(fall);
}

Signal droppedSword(int seed) {
    Signal drop;
    double time = 0;
    // Gaps and strengths both shrink: the blows fall at 0, 0.17, 0.28, 0.35 and 0.40 s, with gains
    // of 1, 0.55, 0.30, 0.17 and 0.09.
    for (int bounce = 0; bounce < 5; ++bounce) {
        addInto(drop, steelClash(820, seed + bounce), time, std::pow(0.55, bounce));
        time += 0.17 * std::pow(0.65, bounce);
    }
    return normalised(drop);
}

Signal bowCreak(double seconds) {
    Signal creak;
    // The gap between clicks narrows from 0.05 s towards 0.014, so the creak quickens as it
    // tightens. It stays above zero, without which the loop would not end.
    for (double time = 0; time < seconds; time += 0.05 - 0.036 * time / seconds) {
        const double tension = 1 + 0.5 * time / seconds;
        addInto(creak, ring({{420 * tension, 1, 0.005}, {1130 * tension, 0.6, 0.003}}), time,
                swell(time, seconds * 0.7, seconds));
    }
    return normalised(creak);
}

Signal bowString() {
    Signal twang = ring({{138, 1, 0.08}, {279, 0.8, 0.07}, {421, 0.6, 0.05}, {566, 0.4, 0.04}, {860, 0.3, 0.03}});
    addInto(twang, burst(1800, 0.8, 0.008, 5), 0, 2);
    return normalised(twang);
}

Signal footstep(double weight, int seed) {
    Dice dice = diceFor(seed);
    Signal step = thud((150 - 50 * weight) * dice.between(0.9f, 1.1f), 0.012 + 0.014 * weight, seed);
    addInto(step, burst(dice.between(900, 1400), 0.7, 0.018, seed + 1), 0.004, 0.45);
    addInto(step, burst(dice.between(1700, 2600), 0.7, 0.026, seed + 2), dice.between(0.045f, 0.07f), 0.2);
    return normalised(step);
}

Signal armourRattle(int seed) {
    return scatter(11, 0.14, seed, [](Dice& dice) {
        const double frequency = dice.between(1300, 3600);
        return ring({{frequency, 1, 0.006}, {frequency * 1.83, 0.6, 0.009}});
    });
}

Signal hoof(int seed) {
    const double hollow = diceFor(seed).between(520, 760);
    Signal clop = thud(105, 0.026, seed);
    addInto(clop, burst(hollow, 6, 0.016, seed), 0.003, 1.1);
    addInto(clop, burst(hollow * 2.3, 4, 0.008, seed + 1), 0, 0.6);
    return normalised(clop);
}

Signal shout(double frequency, double seconds, int seed) {
    // Scales the three resonances together, as a smaller or larger mouth would, and leaves the
    // pitch alone.
    const double size = (frequency > 260 ? 1.18 : 1) * diceFor(seed).between(0.92f, 1.06f);
    return voice(
        seconds, {740 * size, 1200 * size, 2600 * size}, seed,
        [&](double time) { return frequency * (0.72 + 0.28 * std::sqrt(swell(time, seconds * 0.25, seconds))); },
        [&](double time) { return std::sqrt(swell(time, seconds * 0.15, seconds)); });
}

Signal neigh(int seed) {
    constexpr double seconds = 1.35;
    // The rate of the shake is the slope of its phase, 12.5 - 3.6 * time, so it slows from 12.5 to
    // about 7.6 a second.
    const auto shake = [](double time) {
        return std::min(1.0, time / 0.4) * std::sin(fullTurn * (12.5 - 1.8 * time) * time);
    };
    return voice(
        seconds, {950, 1900, 3000}, seed,
        [&](double time) { return (330 + 720 * swell(time + 0.1, 0.24, seconds + 0.2)) * (1 + 0.12 * shake(time)); },
        [&](double time) { return std::sqrt(swell(time, 0.1, seconds)) * (0.7 + 0.3 * shake(time)); });
}

Signal wind(double seconds, int seed) {
    Dice dice = diceFor(seed);
    Filter filter, softener;
    return normalised(render(seconds, [&](double time) {
        // The weights keep the gust between 0.2 and 1, and so the band between 340 and 700 Hz. The
        // seed shifts the slower wave, so that takes swell at different moments.
        const double gust = 0.6 + 0.25 * std::sin(time * 0.9 + seed) + 0.15 * std::sin(time * 2.3);
        const double air = softener(filter(dice.between(-1, 1), 250 + 450 * gust, 2).band, 1500).low;
        return air * gust * swell(time, seconds * 0.4, seconds);
    }));
}

} // namespace art::sounds

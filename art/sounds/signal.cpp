#include "sounds/signal.h"

#include "kit/noise.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art::sounds {
namespace {

constexpr double decaysToSilence = 8;

} // namespace

std::size_t samplesIn(double seconds) {
    return std::size_t(std::lround(std::max(seconds, 0.0) * sampleRate));
}

Signal render(double seconds, const std::function<double(double)>& valueAt) {
    constexpr double closing = 0.005;
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = double(i) / sampleRate;
        signal[i] = float(valueAt(time) * std::min(1.0, (seconds - time) / closing));
    }
    return signal;
}

void addInto(Signal& sum, const Signal& part, double start, double gain) {
    const std::size_t offset = samplesIn(start);
    sum.resize(std::max(sum.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) sum[offset + i] += part[i] * float(gain);
}

Signal normalised(Signal signal) {
    float peak = 1e-9f;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    for (float& sample : signal) sample /= peak;
    return signal;
}

Signal ring(const std::vector<Mode>& modes) {
    Signal sum;
    for (const Mode& mode : modes) {
        if (mode.frequency > sampleRate * 0.4) continue;
        const std::size_t length = samplesIn(mode.decay * decaysToSilence);
        sum.resize(std::max(sum.size(), length));
        // A damped sine follows from its last two values.
        const double step = fullTurn * mode.frequency / sampleRate, damping = std::exp(-1 / (mode.decay * sampleRate));
        const double pull = 2 * damping * std::cos(step);
        double now = 0, next = mode.strength * damping * std::sin(step);
        for (std::size_t i = 0; i < length; ++i) {
            sum[i] += float(now);
            now = std::exchange(next, pull * next - damping * damping * now);
        }
    }
    return sum;
}

Signal burst(double frequency, double sharpness, double decay, int seed) {
    Dice dice(seed * 7919);
    Filter filter, softener;
    return normalised(render(decay * decaysToSilence, [&](double time) {
        const double band = filter(dice.between(-1, 1), frequency, sharpness).band;
        return softener(band, frequency * 2.5).low * std::min(1.0, time / (decay * 0.08)) * std::exp(-time / decay);
    }));
}

double swell(double time, double peak, double end) {
    const double share = std::clamp(time < peak ? time / peak : (end - time) / (end - peak), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

Filter::Bands Filter::operator()(double input, double frequency, double sharpness) {
    if (frequency != tunedTo) {
        tunedTo = frequency;
        slope = std::tan(std::numbers::pi * std::min(frequency / sampleRate, 0.45));
    }
    const double damping = 1 / sharpness;
    const double high = (input - (damping + slope) * first - second) / (1 + slope * (slope + damping));
    const double band = slope * high + first, low = slope * band + second;
    first = slope * high + band;
    second = slope * band + low;
    return {low, band * damping, high};
}

} // namespace art::sounds

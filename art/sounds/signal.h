// One channel of sound, and the oscillators and filters that instruments are built from. Times are in seconds,
// frequencies in hertz.
#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace art::sounds {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

using Signal = std::vector<float>;

std::size_t samplesIn(double seconds);

// Asks for the value at each moment in turn, and closes the end so that it cannot click.
Signal render(double seconds, const std::function<double(double time)>& valueAt);
void addInto(Signal& sum, const Signal& part, double start = 0, double gain = 1);
// Scaled so that its peak is 1.
Signal normalised(Signal signal);

// One way in which a struck or plucked thing rings.
struct Mode {
    double frequency, strength;
    double decay; // the time in which it falls to about a third
};
Signal ring(const std::vector<Mode>& modes);
// A band of noise that starts sharply and dies away, with a peak of 1.
Signal burst(double frequency, double sharpness, double decay, int seed);

// From 0 up to 1 at `peak` and down to 0 at `end`, smoothly.
double swell(double time, double peak, double end);

// A two-pole filter that may be retuned at every sample.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };
    Bands operator()(double input, double frequency, double sharpness = 0.707);

private:
    double first = 0, second = 0;
    double tunedTo = 0, slope = 0;
};

} // namespace art::sounds

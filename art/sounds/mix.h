// A stereo recording: signals are placed in it, and it is then given a room, a loudness and a file.
#pragma once

#include "sounds/signal.h"

#include <array>
#include <filesystem>

namespace art::sounds {

class Mix {
public:
    // Pan runs from -1, left, to 1, right.
    void add(double time, const Signal& signal, double gain = 1, double pan = 0);

    // Adds the echoes of a room in which sound takes the given time to fall by 60 dB.
    void reverberate(double seconds, double wetness);
    // Keeps what lies between the two times, fading out before the second.
    void trim(double from, double to);
    // Lays what rings on past the given length over the start, so that the recording repeats without a seam.
    void loop(double seconds);

    // Of the loudest 0.4 s, weighted as the ear hears it, in decibels below full scale.
    double loudness() const;
    // Brings the loudness to the target, holding every peak under `ceiling`.
    void master(double targetLoudness);
    static constexpr float ceiling = 0.85f;

    const std::array<Signal, 2>& samples() const { return channels; }
    // Writes a 16-bit WAV file, making its folder. Throws std::runtime_error.
    void save(const std::filesystem::path& file) const;

private:
    void limit();

    std::array<Signal, 2> channels;
};

} // namespace art::sounds

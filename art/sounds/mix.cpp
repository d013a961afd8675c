/*
 * Holds a stereo recording and takes it from placed signals to a WAV file. Signals are added
 * first, then the room, then a trim or a loop sets the length; mastering follows, since each of
 * those changes the level, and saving comes last. Both channels must keep the same length, because
 * several loops take the first one's size for both.
 */
#include "sounds/mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace art::sounds {

void Mix::add(double time, const Signal& signal, double gain, double pan) {
    // Maps pan to an angle from 0 to 90 degrees, so the squares of the two gains sum to 1 and a
    // sound keeps its power as it moves. The centre gives 0.707 to each side.
    const double angle = (pan + 1) * fullTurn / 8;
    addInto(channels[0], signal, time, gain * std::cos(angle));
    addInto(channels[1], signal, time, gain * std::sin(angle));
}

// Eight delay lines that all feed each other, and lose their treble as they do.
void Mix::reverberate(double seconds, double wetness) {
    struct Line {
        Signal past;
        float feedback = 0, output = 0;
    };
    std::vector<Line> lines;
    // The lengths share no common factor, so echoes seldom coincide. A longer line loses more per
    // pass, so that all die away together: for 0.5 s at 44100 samples a second, the 887 line keeps
    // 0.757.
    for (int length : {887, 1153, 1399, 1657, 1951, 2293, 2689, 3121})
        lines.push_back({Signal(length), float(std::pow(0.001, length / (seconds * sampleRate)))});

    for (Signal& channel : channels) channel.resize(channel.size() + samplesIn(seconds));
    Filter bassCut;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        // The tiny offset keeps a dying tail out of the denormal range, where arithmetic crawls.
        const float input = float(bassCut(channels[0][i] + channels[1][i] + 1e-12, 180).high) * 0.25f + 1e-12f;
        float total = 0;
        for (Line& line : lines) {
            // The slot still holds what was written one line length ago, and is overwritten below.
            // Moving only 0.6 of the way to it is what dulls the treble.
            line.output += (line.past[i % line.past.size()] * line.feedback - line.output) * 0.6f;
            total += line.output;
        }
        for (std::size_t number = 0; number < lines.size(); ++number) {
            Line& line = lines[number];
            // Taking away a quarter of the total, 2 / 8 for eight lines, mixes them without adding
            // energy: eight outputs of 1 all become -1. Another number of lines would need another
            // divisor.
            line.past[i % line.past.size()] = (number & 2 ? input : -input) + line.output - total / 4;
            channels[number % 2][i] += line.output * float(wetness);
        }
    }
}

void Mix::trim(double from, double to) {
    const double opening = samplesIn(0.001), closing = samplesIn(std::min(0.6, (to - from) / 3));
    for (Signal& channel : channels) {
        // Resizing before erasing lets both times count from the original start, and pads a short
        // mix with silence.
        channel.resize(samplesIn(to));
        channel.erase(channel.begin(), channel.begin() + samplesIn(from));
        for (std::size_t i = 0; i < channel.size(); ++i)
            channel[i] *= float(std::min({1.0, i / opening, (channel.size() - 1 - i) / closing}));
    }
}

// The length must come to at least one sample, as it is used as a divisor.
void Mix::loop(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (Signal& channel : channels) {
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

// Close to the momentary loudness of ITU-R BS.1770: no deep bass, and 4 dB more for the treble.
double Mix::loudness() const {
    const std::size_t window = samplesIn(0.4);
    // Sized for at least one full window, so a shorter sound is measured as if silence followed.
    // The leading zero makes energy[b] - energy[a], after the running sum, the energy of samples a
    // to b - 1.
    std::vector<double> energy(std::max(channels[0].size(), window) + 1);
    for (const Signal& channel : channels) {
        Filter bassCut, shelf;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const auto [low, band, high] = shelf(bassCut(channel[i] + 1e-12, 38, 0.5).high, 1682);
            const double heard = low + band * 1.26 + high * 1.585;
            energy[i + 1] += heard * heard;
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    double loudest = 1e-12;
    for (std::size_t i = window; i < energy.size(); ++i) loudest = std::max(loudest, energy[i] - energy[i - window]);
    return -0.691 + 10 * std::log10(loudest / window);
}

void Mix::master(double targetLoudness) {
    // Holding the peaks down takes some loudness away, which the later passes give back.
    for (int pass = 0; pass < 4; ++pass) {
        const double shortfall = targetLoudness - loudness();
        // The first pass may turn the mix down; later ones only raise it. Each ends in limit, so
        // the ceiling holds wherever the loop stops.
        if (pass > 0 && shortfall < 0.1) break;
        const float gain = float(std::pow(10, shortfall / 20));
        for (Signal& channel : channels)
            for (float& sample : channel) sample *= gain;
        limit();
    }
}

// The gain sinks before a peak and recovers after it. Both sweeps go round twice, so that a loop keeps its seam.
void Mix::limit() {
    const std::size_t length = channels[0].size();
    std::vector<float> gains(length);
    // One gain serves both channels, which keeps sounds in their place: a peak of 1.7 on either
    // side gives 0.5 to both.
    for (std::size_t i = 0; i < length; ++i)
        gains[i] = ceiling / std::max({ceiling, std::abs(channels[0][i]), std::abs(channels[1][i])});

    // A gain may drop at once but climbs no faster than `recovery`, and min never lifts it above
    // what the peak allows. Each sweep leaves the list reversed, so the second runs backwards in
    // time, making the 4 ms dip before a peak, and restores the order.
    const auto sweep = [&](double recoverySeconds) {
        const float recovery = 1.f / samplesIn(recoverySeconds);
        float held = 1;
        for (int round = 0; round < 2; ++round)
            for (float& gain : gains) gain = held = std::min(gain, held + recovery);
        std::ranges::reverse(gains);
    };
    sweep(0.08);
    sweep(0.004);
    for (Signal& channel : channels)
        for (std::size_t i = 0; i < length; ++i) channel[i] *= gains[i];
}

void Mix::save(const std::filesystem::path& file) const {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        // Writes the lowest byte first, as WAV requires, whatever the machine's own order.
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    constexpr int frameSize = 4, integerSamples = 1;
    const auto dataSize = std::uint32_t(channels[0].size() * frameSize);
    bytes += "RIFF";
    // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data header.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(integerSamples, 2);
    put(channels.size(), 2);
    put(sampleRate, 4);
    put(sampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    // Samples must lie within -1 and 1. Negative ones wrap to unsigned, and their low two bytes
    // are the signed 16-bit value: -0.5 becomes -16384, stored as 00 C0.
    for (std::size_t i = 0; i < channels[0].size(); ++i)
        for (const Signal& channel : channels) put(std::uint32_t(std::lround(channel[i] * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    // Flushing inside the test lets a failed write show here and not pass unnoticed when the file
    // closes.
    if (!(output << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace art::sounds

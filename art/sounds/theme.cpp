// The menu's theme: a koto alone, a flute's song over it, a march with drums, and the song's return.
#include "kit/noise.h"
#include "sounds/foley.h"
#include "sounds/instruments.h"
#include "sounds/recording.h"

#include <map>

namespace art::sounds {
namespace {

constexpr double beat = 60.0 / 72, bar = beat * 4;
constexpr int songBar = 4, marchBar = 12, returnBar = 20, bars = 28;

struct Note {
    int step;
    double beats;
};
using Tune = std::vector<Note>;
constexpr int rest = -99;

const Tune opening{{5, 1.5}, {6, 0.5}, {5, 1},   {3, 1}, {4, 1}, {3, 0.5}, {2, 0.5},
                   {3, 2},   {2, 1.5}, {3, 0.5}, {2, 1}, {1, 1}, {0, 4}};
const Tune question{{3, 2},   {5, 1.5}, {6, 0.5}, {5, 3}, {rest, 1}, {7, 1.5},
                    {6, 0.5}, {5, 1},   {4, 1},   {3, 3}, {rest, 1}};
const Tune answer{{2, 1},      {3, 1}, {4, 1.5}, {5, 0.5}, {4, 1}, {3, 0.5}, {2, 2},
                  {rest, 0.5}, {3, 1}, {2, 1},   {1, 2},   {0, 3}, {rest, 1}};
const Tune march{{5, 0.75}, {5, 0.25}, {7, 0.5}, {8, 0.5}, {7, 0.5},  {6, 0.5},  {5, 1},   {3, 0.75},
                 {3, 0.25}, {5, 0.5},  {6, 0.5}, {5, 2},   {7, 0.75}, {7, 0.25}, {8, 0.5}, {9, 0.5},
                 {8, 0.5},  {7, 0.5},  {6, 1},   {5, 0.5}, {6, 0.5},  {5, 0.5},  {4, 0.5}, {3, 2}};
const Tune summit{{8, 3}, {9, 1}, {10, 3.5}, {rest, 0.5}, {9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 3.5}, {rest, 0.5}};

// The strings that the accompaniment plucks, bar by bar, from the bass up.
using Chord = std::array<int, 4>;
constexpr Chord home{-5, -2, 0, 3}, fourth{-8, -3, -1, 2}, fifth{-7, -2, 0, 3}, leaning{-4, -1, 1, 2};
constexpr std::array<Chord, 8> harmony{home, home, fourth, fifth, fourth, fourth, leaning, home};
constexpr std::array<Chord, 8> marchHarmony{home, home, fourth, fifth, home, home, fourth, home};

class Ensemble {
public:
    // No player is a clock, and no two notes are as loud.
    void pluck(double time, int step, double gain, double pan) {
        Signal& string = strings[step];
        if (string.empty()) string = koto(darkScale(step));
        const double late = dice.between(0, 0.014f);
        mix.add(time + late, string, gain * dice.between(0.8f, 1), pan + step * 0.02);
    }

    void kotoTune(int firstBar, const Tune& tune, double gain) {
        forEachNote(firstBar, tune, [&](double time, Note note) {
            pluck(time, note.step, gain, 0.25);
            if (note.beats >= 2) pluck(time + 0.02, note.step - 5, gain * 0.5, 0.25);
        });
    }

    void fluteTune(int firstBar, const Tune& tune, double gain) {
        forEachNote(firstBar, tune, [&](double time, Note note) {
            mix.add(time, flute(darkScale(note.step), note.beats * beat + 0.14, dice.below(9999)), gain, 0.05);
        });
    }

    // The pattern has a place for each quaver: the number of a string of the chord, or a dot for none.
    void accompany(int atBar, const Chord& chord, std::string_view pattern, double gain) {
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] != '.')
                pluck(atBar * bar + i * beat / 2, chord[pattern[i] - '0'], gain * (i == 0 ? 1.3 : 0.8), -0.35);
        mix.add(atBar * bar, drone(darkScale(chord[0]), bar * 1.5), 0.04);
    }

    // A place for each semiquaver: O the great drum, o the middle one, t the small one, k its rim.
    void drum(int atBar, std::string_view pattern, double gain) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const double time = atBar * bar + i * beat / 4, force = gain * dice.between(0.8f, 1);
            const int seed = dice.below(9999);
            if (pattern[i] == 'O') mix.add(time, taiko(darkScale(-10), seed), force);
            if (pattern[i] == 'o') mix.add(time, taiko(darkScale(-7), seed), force * 0.55, -0.25);
            if (pattern[i] == 't') mix.add(time, shimeDrum(seed), force * 0.3, 0.4);
            if (pattern[i] == 'k') mix.add(time, woodBlock(1175), force * 0.22, -0.5);
        }
    }

    // A sweep up the strings that arrives at the bar.
    void sweepInto(int atBar) {
        for (int step = -5; step < 5; ++step)
            pluck(atBar * bar - (5 - step) * 0.055, step, 0.15 + step * 0.01, step * 0.08);
    }

    Mix mix;

private:
    static void forEachNote(int firstBar, const Tune& tune, const std::function<void(double, Note)>& play) {
        double time = firstBar * bar;
        for (Note note : tune) {
            if (note.step != rest) play(time, note);
            time += note.beats * beat;
        }
    }

    std::map<int, Signal> strings;
    Dice dice{72};
};

Mix theme() {
    Ensemble band;
    band.mix.add(0, templeBell(darkScale(-5)), 0.2);
    band.kotoTune(0, opening, 0.65);
    for (int i = 0; i < songBar; ++i) band.accompany(i, i == 2 ? fourth : home, "0...1...", 0.26);

    for (int start : {songBar, returnBar}) {
        band.sweepInto(start);
        band.fluteTune(start, question, 0.14);
        band.fluteTune(start + 4, answer, 0.14);
        for (int i = 0; i < 8; ++i) {
            band.accompany(start + i, harmony[i], i % 2 ? "0.123.21" : "0.1.2.3.", 0.26);
            if (i % 2 == 0) band.drum(start + i, start == songBar ? "O" : "O.........o.k", 0.24);
        }
    }
    band.kotoTune(returnBar + 4, answer, 0.22);

    band.drum(marchBar - 1, "........t.t.ttoo", 0.3);
    band.kotoTune(marchBar, march, 0.5);
    band.kotoTune(marchBar + 4, march, 0.34);
    band.fluteTune(marchBar + 4, summit, 0.12);
    for (int i = 0; i < 8; ++i) {
        band.accompany(marchBar + i, marchHarmony[i], "01210131", 0.24);
        band.drum(marchBar + i, i % 4 == 3 ? "O..to.t.O.oOttoo" : "O..tk.o.O.t.k.tt", 0.34);
    }

    for (int atBar : {3, 11, 20, 27}) band.mix.add(atBar * bar + beat * 2, chime(darkScale(13)), 0.035, 0.6);
    band.mix.add((bars - 2) * bar, wind(bar * 6, 2), 0.05, -0.4);
    band.mix.reverberate(2.8, 0.5);
    band.mix.loop(bars * bar);
    return band.mix;
}

} // namespace

std::vector<Recording> music() {
    return {{"menu_theme", musicLoudness, theme}};
}

} // namespace art::sounds

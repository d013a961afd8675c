// The sounds by which the menus and the match tell the player something.
#include "kit/noise.h"
#include "sounds/foley.h"
#include "sounds/instruments.h"
#include "sounds/recording.h"

#include <algorithm>

namespace art::sounds {
namespace {

// As in all the cues, a sound is added with its start in seconds, then its gain and its position,
// negative being left.
void click(Mix& mix) {
    mix.add(0, woodBlock(1175));
    mix.add(0, koto(darkScale(5)), 0.3);
}

// A piece set down on a thick wooden board.
void move(Mix& mix) {
    mix.add(0, woodBlock(640));
    mix.add(0, ring({{196, 0.5, 0.04}, {331, 0.4, 0.03}}));
    // A fainter, higher knock 28 ms later, heard as the piece settling.
    mix.add(0.028, woodBlock(910), 0.22);
}

void aboutToAttack(Mix& mix) {
    mix.add(0, taiko(98), 0.55, -0.2);
    mix.add(0.17, taiko(73, 1), 0.8, 0.2);
    mix.add(0.22, swordDraw(1), 0.6);
}

void check(Mix& mix) {
    mix.add(0, woodBlock(1500), 0.7, -0.2);
    mix.add(0.16, woodBlock(1560), 0.8, 0.2);
    mix.add(0.16, taiko(82), 0.7);
    // The notes are strummed, not struck together: steps 3, 5 and 6 start at 0.164, 0.18 and
    // 0.188, just after the second knock, and move from left to right.
    for (int step : {3, 5, 6}) mix.add(0.14 + step * 0.008, koto(darkScale(step)), 0.5, step * 0.1 - 0.5);
}

void checkmate(Mix& mix) {
    mix.add(0, swish(0.24, 1700, 1), 0.6, -0.3);
    // The cut lands at 0.2, while the swish of 0.24 s is still sounding, so that the two join.
    mix.add(0.2, cut(1.5, 1));
    mix.add(0.2, taiko(58), 0.8);
    mix.add(0.24, templeBell(darkScale(-5)), 0.6);
}

void clash(Mix& mix) {
    mix.add(0, swish(0.16, 1900, 2), 0.4, -0.3);
    mix.add(0.13, steelClash(1150, 1), 1, -0.15);
    mix.add(0.42, steelClash(1320, 2), 0.85, 0.15);
    mix.add(0.48, swordDraw(2), 0.35);
}

// A clock's tick over a quickening heart.
void countdown(Mix& mix) {
    for (int second = 0; second < 8; ++second) {
        // Rises from 0.7 to 0.98 over the eight seconds and scales each sound, so the balance
        // between them holds as the whole grows louder. The pace stays the same; from the fifth
        // second a small drum fills the last empty quarter.
        const double urgency = 0.7 + second * 0.04;
        mix.add(second, woodBlock(1175), urgency, -0.15);
        mix.add(second, taiko(78, second), urgency * 0.6);
        mix.add(second + 0.25, taiko(69, second), urgency * 0.35);
        mix.add(second + 0.5, woodBlock(880), urgency * 0.6, 0.15);
        if (second >= 4) mix.add(second + 0.75, shimeDrum(second), urgency * 0.35);
    }
}

void victory(Mix& mix) {
    // A figure of four beats, played again 1.8 s later. The last beat is lower, and the number
    // made from the time gives each beat its own variation.
    for (double time : {0.0, 0.3, 0.45, 0.9, 1.8, 2.1, 2.25, 2.7})
        mix.add(time, taiko(time < 2.6 ? 87.0 : 65.0, int(time * 20)), 0.6);
    // A run of eleven notes from 0.35 to 0.85, which leads into the flute's first note at 0.9.
    for (int step = -5; step <= 5; ++step) mix.add(0.35 + (step + 5) * 0.05, koto(brightScale(step)), 0.3, step * 0.1);
    mix.add(0.9, flute(brightScale(3), 0.5), 0.33);
    mix.add(1.35, flute(brightScale(5), 0.5, 1), 0.33);
    mix.add(1.8, flute(brightScale(6), 0.5, 2), 0.33);
    mix.add(2.25, flute(brightScale(8), 0.5, 3), 0.33);
    mix.add(2.7, flute(brightScale(10), 2, 4), 0.3);
    // The closing chord, spread over 0.12 s from the lowest note to the highest, under the flute's
    // long last note.
    for (int step : {-5, -2, 0, 3, 5}) mix.add(2.7 + (step + 5) * 0.012, koto(brightScale(step)), 0.35, step * 0.1);
    mix.add(2.7, chime(brightScale(15)), 0.12, 0.4);
}

void defeat(Mix& mix) {
    mix.add(0, templeBell(darkScale(-7)), 0.7);
    mix.add(0, taiko(55), 0.5);
    // The flute steps down through 4, 3, 1 and 0. Its last note starts at 2.7 and lasts 2.2 s,
    // within the cue's 6 s.
    mix.add(0.5, flute(darkScale(4), 0.9), 0.3);
    mix.add(1.3, flute(darkScale(3), 0.6, 1), 0.28);
    mix.add(1.8, flute(darkScale(1), 1, 2), 0.28);
    mix.add(2.7, flute(darkScale(0), 2.2, 3), 0.26);
    mix.add(2.7, koto(darkScale(-5)), 0.5, -0.3);
    mix.add(0, wind(5.5, 1), 0.15, 0.3);
}

// Two conches, neither of which has the last word.
void truce(Mix& mix) {
    mix.add(0, taiko(73), 0.7);
    mix.add(0.1, conch(darkScale(-2), 1.5), 0.5, -0.5);
    mix.add(1.2, taiko(73, 1), 0.7);
    mix.add(1.3, conch(darkScale(0), 1.7), 0.45, 0.5);
}

// A leader calls twice and the army answers: "Ei, ei, oh!"
void warCries(Mix& mix) {
    for (double time : {0.05, 0.6}) {
        mix.add(time, shout(215, 0.36, int(time * 10)), 0.35);
        mix.add(time, taiko(87), 0.45);
    }
    Dice dice(3);
    // Many faint voices with their own pitch, length, start and position make a crowd. The last
    // can end at 1.4 + 2.5 = 3.9 s, which leaves the echo room before the cut at 5 s.
    for (int soldier = 0; soldier < 36; ++soldier) {
        const double pitch = dice.between(135, 250), seconds = dice.between(1.5f, 2.5f),
                     start = dice.between(1.15f, 1.4f);
        mix.add(start, shout(pitch, seconds, soldier), 0.13, dice.between(-0.9f, 0.9f));
    }
    for (double time : {1.2, 2.3, 2.58, 2.85}) mix.add(time, taiko(65.0, int(time * 10)), 0.6);
}

} // namespace

std::vector<Recording> cues() {
    // The mixing is put off until the recording's function is called, so that function holds
    // copies of the arguments. The length is also the cut: a sound that starts after it is lost.
    const auto cue = [](const char* key, void (*play)(Mix&), double seconds, double loudness = eventLoudness) {
        return Recording{key, loudness, [=] {
                             Mix mix;
                             play(mix);
                             // The echo goes on before the trim, which then cuts its tail to
                             // length. Cues under a second get a weaker one, 0.12 instead of 0.35,
                             // and beyond 2 s the echo grows no longer.
                             mix.reverberate(std::min(seconds, 2.0), seconds < 1 ? 0.12 : 0.35);
                             mix.trim(0, seconds);
                             return mix;
                         }};
    };
    return {cue("Main_Menu", click, 0.35, touchLoudness - 2),
            cue("Move_Sound", move, 0.4, touchLoudness),
            cue("About_to_attack_mixdown", aboutToAttack, 1.8, eventLoudness - 2),
            cue("Check_mixdown", check, 2),
            cue("Checkmate_HeadCutoff_mixdown", checkmate, 4.5),
            cue("Sword_Clash_mixdown", clash, 1.8),
            cue("Countdown_Rhythmic", countdown, 8.4, eventLoudness - 2),
            cue("Victory_mixdown", victory, 5.8),
            cue("Defeat_wav_mixdown", defeat, 6),
            cue("War_Draw", truce, 4.2),
            cue("War_Cries_Clan_Calls_mixdown", warCries, 5)};
}

} // namespace art::sounds

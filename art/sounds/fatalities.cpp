// The sound of each kill cinematic, in seconds from its start.
//
// Some fatalities play a named sound at their first hit, on the source that is playing the cinematic's own. That sound
// is therefore the rest of the same score, and takes over unnoticed.
#include "sounds/foley.h"
#include "sounds/instruments.h"
#include "sounds/recording.h"

#include <algorithm>

namespace art::sounds {
namespace {

// Pitches of voices.
constexpr double giant = 115, man = 175, youth = 215, woman = 350;

// The events of a fight, with the attacker a little to the left and the victim to the right.
class Fight {
public:
    // Leaves a hundred numbers between neighbouring seeds, so that two fights do not share
    // variations as the count goes up.
    explicit Fight(int seed) : seed(seed * 100) {}

    // A drawn blade, and drums that quicken until the time given.
    void standOff(double until) {
        mix.add(0, taiko(69, ++seed), 0.4);
        mix.add(0.05, swordDraw(++seed), 0.25, attacker);
        roll(0.3, until);
    }
    void roll(double from, double to) {
        // Each gap is a fifth of the time left, within 0.07 and 0.6, so the beats crowd together
        // and stop 0.2 s short of the blow. From 2.2 to 3.295 the first gap is 0.219 and the next
        // 0.175, while the gain climbs from 0.08 towards 0.22.
        for (double time = from; time < to - 0.2; time += std::clamp((to - time) * 0.2, 0.07, 0.6))
            mix.add(time, shimeDrum(++seed), 0.08 + 0.14 * (time - from) / (to - from), 0.4);
    }
    void cry(double time, double pitch) { mix.add(time, shout(pitch, 0.34, ++seed), 0.2, attacker); }
    void strike(double time, double weight) {
        // A heavier blow has a longer and lower swing. It starts early enough for the blow to fall
        // at 85% of it: with weight 1 the swing lasts 0.28 s and starts 0.238 s before the hit.
        const double swing = 0.14 + 0.14 * weight;
        mix.add(time - swing * 0.85, swish(swing, 2500 - 1000 * weight, ++seed), 0.45, attacker);
        wound(time, weight);
    }
    void clash(double time) {
        mix.add(time - 0.2, swish(0.24, 1700, ++seed), 0.35, victim);
        // The seed was raised on the line above and is only read here, so it gives both the pitch,
        // one of 1100, 1210 and 1320, and the variation.
        mix.add(time, steelClash(1100 + seed % 3 * 110, seed), 0.55);
    }
    void kick(double time) {
        mix.add(time - 0.2, swish(0.24, 600, ++seed), 0.35, attacker);
        fall(time, 0.9);
    }
    void kneel(double time) { mix.add(time, footstep(1.6, ++seed), 0.4, victim); }
    void sever(double time) {
        // A weight of 1.5 is above the limit in `wound`, so the victim does not cry out.
        strike(time, 1.5);
        mix.add(time, taiko(58, ++seed), 0.5);
        mix.add(time + 0.25, spatter(++seed), 0.25, victim);
    }
    void bleed(double time) { mix.add(time, spatter(++seed), 0.35, victim); }
    void shoot(double hit) {
        // The creak starts 1.4 s ahead, so a shot cannot hit earlier than that into the score.
        mix.add(hit - 1.4, bowCreak(0.9), 0.2, attacker);
        mix.add(hit - 0.2, bowString(), 0.6, attacker);
        mix.add(hit - 0.19, swish(0.22, 3000, ++seed), 0.35);
        mix.add(hit, woodBlock(310), 0.5, victim);
        wound(hit, 0.8);
    }
    // The sound outlasts the slow passage by a fifth, and so fades across its end.
    void slowMotion(double from, double to) { mix.add(from, swish((to - from) * 1.2, 330, ++seed), 0.55); }
    void whinny(double time) { mix.add(time, neigh(++seed), 0.22, victim); }
    void dropWeapon(double time) { mix.add(time, droppedSword(++seed), 0.22, victim); }
    void fall(double time, double gain = 0.6) { mix.add(time, bodyFall(++seed), gain, victim); }
    void step(double time) {
        mix.add(time, footstep(1, ++seed), 0.3, attacker);
        mix.add(time, armourRattle(++seed), 0.1, attacker);
    }
    void lament(double time, int note, double seconds) { mix.add(time, flute(darkScale(note), seconds, ++seed), 0.1); }
    void close(double time) {
        // Strums the three notes at 0, 0.036 and 0.072 s, from left to right.
        for (int note : {-5, -2, 1}) mix.add(time + (note + 5) * 0.012, koto(darkScale(note)), 0.2, note * 0.1);
    }
    void toll(double time) { mix.add(time, templeBell(darkScale(-5)), 0.3); }

    // Open to the scores, which add sounds of their own to it; those carry fixed seeds and leave
    // the count alone.
    Mix mix;

private:
    void wound(double time, double weight) {
        mix.add(time, cut(weight, ++seed), 0.6 + 0.3 * weight, victim);
        mix.add(time, taiko(110 - 28 * weight, ++seed), 0.25);
        // The cry comes just after the cut and varies with the seed between 0.75 and 0.93 of a
        // man's pitch, about 131 to 163. The seed is read, not raised, here.
        if (weight < 1.4)
            mix.add(time + 0.07, shout(man * (0.75 + seed % 4 * 0.06), 0.2 + 0.2 * weight, seed), 0.12, victim);
    }

    static constexpr double attacker = -0.25, victim = 0.2;
    // The last number handed out. Nearly every sound takes a new one, so repeated blows differ; a
    // call added to a score or moved within it changes the variation of those after it, though not
    // their times.
    int seed;
};

void headCutting(Fight& fight) {
    fight.standOff(1);
    fight.clash(1);
    // This time is also the `firstHit` of the fight in the table below, as are the first strikes
    // of the bishop, the rook and the ninja and the hit of the running shot. Change both or the
    // named sound starts off the blow.
    fight.strike(1.667, 1);
    fight.kneel(2.3);
    fight.roll(2.2, 3.295);
    fight.cry(2.95, man);
    fight.sever(3.295);
    fight.bleed(3.585);
    fight.lament(4.2, 6, 1.5);
    fight.fall(5.913);
    fight.bleed(5.913);
    fight.close(6.7);
}

void bishop(Fight& fight) {
    fight.standOff(1.3);
    for (double hit : {1.3, 2.73, 4.08}) fight.strike(hit, 1.1);
    fight.roll(4.5, 5.58);
    // The cry comes during the last of the drums, 0.38 s before the blow, as the attacker gathers
    // himself.
    fight.cry(5.2, man * 0.9);
    fight.sever(5.58);
    fight.bleed(5.75);
    fight.fall(6.4, 0.45);
    fight.fall(6.9);
    fight.toll(7.2);
}

void rook(Fight& fight) {
    fight.standOff(1.15);
    fight.clash(1.15);
    fight.cry(1.6, giant);
    for (double hit : {2.0, 2.73}) fight.strike(hit, 1.3);
    fight.kick(4.14);
    fight.cry(4.8, giant);
    fight.sever(5.2);
    fight.bleed(5.43);
    fight.fall(6);
    fight.fall(6.3, 0.4);
    fight.close(6.7);
}

void queen(Fight& fight) {
    // So short a stand-off leaves room for two drum beats, at 0.3 and 0.37.
    fight.standOff(0.637);
    fight.sever(0.637);
    fight.fall(1.15, 0.35);
    fight.strike(1.917, 0.9);
    fight.cry(2.72, woman);
    fight.strike(3.067, 1.2);
    fight.lament(3.7, 8, 0.8);
    fight.lament(4.4, 6, 1.3);
    fight.fall(5.9);
    fight.close(6.1);
}

void king(Fight& fight) {
    // No stand-off here: a bell, a blade drawn at 0.7 and two steps open the fight, and the drums
    // wait until 3.8.
    fight.toll(0);
    fight.mix.add(0.7, swordDraw(7), 0.3);
    for (double time : {1.3, 1.8}) fight.step(time);
    for (double time : {2.3, 3.6}) fight.clash(time);
    fight.roll(3.8, 5.3);
    fight.cry(4.92, giant * 1.25);
    fight.sever(5.3);
    fight.lament(6.2, 5, 2);
    fight.bleed(7.25);
    fight.fall(8.6);
    fight.lament(9.3, 3, 0.9);
    fight.lament(10.1, 1, 1);
    fight.lament(11, 0, 2);
    fight.close(11);
}

// The pawns' fatalities are all one blow and a fall.
void oneBlow(Fight& fight, double hit, double weight, double fall) {
    // The drums, the cry and the blow all hang on the time of the hit, and the closing notes on
    // that of the fall, so each pawn needs just these numbers and its weapon.
    fight.standOff(hit);
    fight.cry(hit - 0.33, youth);
    fight.strike(hit, weight);
    fight.fall(fall);
    fight.close(fall + 0.15);
}

void pawn(Fight& fight) {
    oneBlow(fight, 1.62, 1, 3.35);
    // Sounds before the fall although it is added after it: a score need not be written in order
    // of time.
    fight.dropWeapon(2.8);
}

void secondPawn(Fight& fight) {
    oneBlow(fight, 1.79, 1.15, 4);
    fight.dropWeapon(2.55);
}

void tantoPawn(Fight& fight) {
    oneBlow(fight, 0.9, 0.6, 3.45);
}

void ninja(Fight& fight) {
    fight.lament(0, 8, 0.9);
    fight.mix.add(0.7, swish(0.4, 900, 3), 0.3);
    for (double hit : {1.4, 1.92, 2.329}) fight.strike(hit, 0.55);
    fight.strike(2.824, 0.9);
    fight.kneel(4);
    fight.fall(5.3);
    fight.close(5.6);
}

void runningShot(Fight& fight) {
    addCanter(fight.mix, 0, 6.5, 0.3);
    // The last of the six steps is at 1.7, before the arrow hits at 2.12. The canter runs on
    // beneath the whole fight.
    for (int step = 0; step < 6; ++step) fight.step(step * 0.34);
    fight.shoot(2.12);
    fight.slowMotion(2.4, 4.12);
    fight.fall(4.26);
    fight.dropWeapon(4.55);
    fight.close(5.2);
}

void standingShot(Fight& fight) {
    fight.whinny(0.2);
    fight.cry(1.6, youth);
    fight.roll(2.5, 4.9);
    fight.shoot(5.12);
    fight.slowMotion(5.4, 7.12);
    fight.lament(7.6, 3, 1);
    fight.lament(8.5, 1, 1.1);
    fight.fall(9.7);
    fight.lament(10, 0, 1.6);
    fight.close(10);
}

void ridersDuel(Fight& fight) {
    addCanter(fight.mix, 0, 0.5, 0.2);
    fight.roll(0.6, 3.6);
    fight.shoot(3.8);
    fight.whinny(4.05);
    fight.fall(4.95, 0.8);
    fight.close(5.8);
}

// The two scores below share all of this and differ in the attacker's voice and the ending, so a
// change of timing here reaches both.
void unhorsing(Fight& fight, double voice) {
    addCanter(fight.mix, 0, 0.5, 0.4);
    fight.whinny(0.3);
    fight.cry(0.7, voice);
    fight.slowMotion(1.14, 1.94);
    fight.sever(1.94);
    fight.whinny(2.15);
    fight.fall(3.1, 0.8);
    fight.dropWeapon(3.35);
}

void unhorsingBySword(Fight& fight) {
    unhorsing(fight, youth);
    fight.close(4.1);
}

void unhorsingByNaginata(Fight& fight) {
    unhorsing(fight, giant);
    fight.toll(3.9);
}

Recording recording(const std::string& key, void (*score)(Fight&), double from, double to) {
    return {key, eventLoudness, [=] {
                // The seed comes from the end and not from the start, so a recording that begins
                // at the first hit has the same variations as the whole one. That is what lets it
                // take over in the middle.
                Fight fight(int(to * 10));
                score(fight);
                // Lasts a second longer than the cut, so the wind does not die away before the
                // end.
                fight.mix.add(0, wind(to + 1, int(to)), 0.06, -0.4);
                // The whole score is mixed and given its echo before the trim. A recording that
                // starts at the first hit therefore still carries the echo of what came earlier.
                fight.mix.reverberate(1.5, 0.3);
                fight.mix.trim(from, to);
                return fight.mix;
            }};
}

} // namespace

std::vector<Recording> fatalities() {
    struct Fatality {
        const char* name;
        void (*score)(Fight&);
        double seconds;
        // Rows that leave out the last two fields have no separate sound for the hit.
        const char* hitSound = nullptr;
        double firstHit = 0;
    };
    const Fatality all[] = {
        {"HeadCuttingFatality", headCutting, 8.7, "Samurai_Head_ChopOff", 1.667},
        {"BishopFatality", bishop, 9, "Monk_Fatality_Naginata", 1.3},
        {"RookNodashiFatality", rook, 8.2, "Rook_Fatality_Killing_Queen", 2},
        {"QueenFatality", queen, 7.7},
        {"KingFatality", king, 14},
        {"PawnFatality", pawn, 4.8},
        {"Pawn2Fatality", secondPawn, 5.1},
        {"PawnTantoFatality", tantoPawn, 4.1},
        {"NinjaFatality", ninja, 6.9, "Ninja_Killing_Ashigaru", 1.4},
        {"Knight1Fatality", runningShot, 7, "Horse_Archer_Fatality", 2.12},
        {"Knight2Fatality", standingShot, 11.8},
        {"KnightDeathFromKnightFatality", ridersDuel, 7.5},
        {"KnightDeathFatality", unhorsingBySword, 5.5},
    };
    // A knight's death names its sound at the very start, by who the attacker is.
    std::vector<Recording> recordings{recording("Queen_Killing_Horse_Archer", unhorsingBySword, 0, 5.5),
                                      recording("Ronin_Killing_Horse_Archer", unhorsingByNaginata, 0, 5.5)};
    // One recording for each row, and for five of them a second one from the first hit to the same
    // end: with the two above, 20 in all.
    for (const Fatality& fatality : all) {
        recordings.push_back(
            recording(std::string("fatalities/") + fatality.name, fatality.score, 0, fatality.seconds));
        if (fatality.hitSound)
            recordings.push_back(recording(fatality.hitSound, fatality.score, fatality.firstHit, fatality.seconds));
    }
    return recordings;
}

} // namespace art::sounds

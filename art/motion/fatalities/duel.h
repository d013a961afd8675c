// The two acts of a fatality while its script writes them, and the scripts.
#pragma once

#include "motion/fatalities/blows.h"
#include "motion/fatalities/throes.h"
#include "motion/horse.h"
#include "motion/styles.h"

#include <optional>

namespace art::motion {

// When an archer's arrow is on the string, leaves it and arrives.
struct Flight {
    float nocked;
    float loosed;
    Target target;
};

struct Duel {
    const Staging& staging;
    const Attitude stance; // the attacker's
    Act attacker;
    Act victim;
    std::optional<Flight> arrow;
    std::optional<Keys<horse::Bearing>> victimsHorse;

    // Where a wound of the staging is when it is dealt, or at another time. The victim's part must be written by then.
    Target wound(std::size_t index) const;
    Target wound(std::size_t index, float time) const;
    Target clash(std::size_t index) const { return staging.clashes.at(index); }
};

void cutDown(Duel& duel);
void sidestepAndCut(Duel& duel);
void stabUnderTheGuard(Duel& duel);
void strikeFromBehind(Duel& duel);
void runThrough(Duel& duel);

void takeTheHead(Duel& duel);
void halveAtTheWaist(Duel& duel);
void cleave(Duel& duel);
void takeTheLeg(Duel& duel);

void rideDown(Duel& duel);
void shootTheChallenger(Duel& duel);
void outdraw(Duel& duel);
void unhorse(Duel& duel);

// Adds the tracks of the bow's string and arrow to the recording of an archer.
void addArchery(Clip& clip, const Act& archer, const Flight& flight);

} // namespace art::motion

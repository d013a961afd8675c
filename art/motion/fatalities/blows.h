// What attackers do. Each blow adds its wind-up, contact and follow-through to an act, and steps to where the weapon
// meets its target.
#pragma once

#include "motion/fatalities/staging.h"

#include <optional>

namespace art::motion {

struct Stroke {
    float tilt = 0;   // the cut comes from above at 0, from the right at 90, and rises from the left at -135
    float facing = 0; // of the attacker
    Footing footing = footing::lunge;
    float windUp = 0.5f; // seconds before the contact at which the weapon is drawn back
    float lean = 16;
    float bite = 0; // how far along the weapon the contact is; 0 for its usual place
    bool oneHanded = false;
    bool blocked = false; // the blade rebounds
    // Where the blade still is, further along and deeper, when it is drawn through a body after the contact.
    std::optional<Target> through;
};

// Their last key comes 0.15 s after the contact, or after the blade has been drawn through.
void cut(Act& act, const Target& target, const Stroke& stroke);
void thrust(Act& act, const Target& target, const Stroke& stroke);

// Keeps the weapon in the wound that the last thrust made.
void holdIn(Act& act, const Target& wound);
// Pulls it out again, with a step back that ends at `time`.
void withdraw(Act& act, float time);

// Catches a cut from above on the blade, held across.
void parry(Act& act, const Target& clash, bool oneHanded);
void kick(Act& act, const Target& target);
// Shakes the blood from the blade; the flick ends at `time`, having taken 0.55 s.
void flickBlade(Act& act, float time);

} // namespace art::motion

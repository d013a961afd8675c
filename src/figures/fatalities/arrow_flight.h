// ArrowFlight: the arrow between the archer's string and the wound. It flies after the skeletons are posed, so that it
// meets the wound where the frame shows the body, and it lands in the frame that shows the arrow stuck there.
#pragma once

#include "platform/core/scene_object.h"

#include <optional>

namespace kestrava {

class ArrowFlight : public Component {
public:
    static constexpr float flightTime = 0.2f; // seconds from the string to the wound, as the archer's clips loose it

    Ref<SceneObject> arrow; // what flies: its tip at its origin, along its +z; shown only in the air
    Ref<SceneObject> stuck; // the arrow that stays: a mark on the body whose -z leads its tip into the wound

    // Takes the arrow off the archer's string, which it hides, to arrive in `flightTime`.
    void loose(Ref<SceneObject> nocked);
    // The arrow is in: `stuck` is turned along the flight, and the flying one goes. Without a flight, nothing.
    void strike() { struck = true; }

    // Where the stuck arrow's tip is: `depth` along its -z from the mark.
    vec3 stuckTip() const;

private:
    void onLateFrame() override;
    // On the line from the tip on the string to the tip in the wound, where the mark will be `left` seconds on at the
    // speed it moves now.
    void place(float share, float left);

    std::optional<double> flightStart; // game time
    vec3 fromTip{0};
    vec3 lastMark{0};
    vec3 markVelocity{0};
    vec3 heading{0, 0, 1};
    bool struck = false;
};

} // namespace kestrava

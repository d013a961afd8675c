// FlagSwitch: the button that cycles the figures' flag mode from Off to On to Flag3D.
#pragma once

#include "match/flag_type.h"
#include "platform/assets/texture.h"
#include "platform/core/event.h"

namespace kestrava {

class Image;
class figureMover;

class FlagSwitch : public Component {
public:
    kestrava::FlagType FlagType() const { return _flagType; }

    // Replaces the figures that it knows.
    void AddFigureMover(std::vector<Ref<figureMover>> figures) { figureMovers = std::move(figures); }
    void SwitchFlag();
    // Does not raise `flagSwitched`.
    void SwitchToOff() { setType(kestrava::FlagType::Off); }

    Ref<Image> flagStateImage;
    Sprite flagOn;
    Sprite flagOff;
    Sprite flag3DFlag;
    std::vector<Ref<figureMover>> figureMovers;
    Event<kestrava::FlagType> flagSwitched;

private:
    void setType(kestrava::FlagType type);

    kestrava::FlagType _flagType = kestrava::FlagType::Off;
};

} // namespace kestrava

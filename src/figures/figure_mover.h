// figureMover: the 3D figure of a piece.
#pragma once

#include "platform/core/component.h"
#include "player/enumerations.h"

namespace kestrava {

struct Character;

class figureMover : public Component {
public:
    Character* thisCharacter = nullptr;
    PlayerType playerType = PlayerType::Computer;
};

} // namespace kestrava

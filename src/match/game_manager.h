// GameManager: sets a match up, and holds the flags that the whole match reads.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class GameManager : public Component {
public:
    static inline bool Pause = true;
    static inline bool In2dView = false;
    static inline bool WhiteSide = false;
};

} // namespace kestrava

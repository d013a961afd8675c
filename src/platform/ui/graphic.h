// Graphic: a component that paints its object's Rect. Switching it off hides it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/area.h"

namespace kestrava {

class QuadList;

class Graphic : public Component {
public:
    Color color{1};
    bool catchesPointer = false; // true keeps the pointer from what lies behind, even when transparent

    virtual void paint(QuadList& list, const Area& area) const = 0;
};

} // namespace kestrava

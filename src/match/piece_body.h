// PieceBody: beside a proxy, it shapes the proxy's colliders like the figure on its square, so that a tap hits what the
// player sees. In the 2D view only the square itself is left to tap.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Collider;

class PieceBody : public Component {
public:
    Ref<Collider> person;
    Ref<Collider> horse;

private:
    void onFrame() override;
};

} // namespace kestrava

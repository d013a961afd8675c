// PieceBody: beside a proxy, it gives the proxy's body collider the figure on its square, so that a tap on any pixel
// where the figure is drawn in front takes that piece. In the 2D view only the square itself is left to tap.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class Collider;

class PieceBody : public Component {
public:
    Ref<Collider> body;

private:
    void onFrame() override;
};

} // namespace kestrava

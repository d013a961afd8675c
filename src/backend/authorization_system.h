// AuthorizationSystem: the controller of the sign-in pages in the main menu.
#pragma once

#include "platform/core/event.h"

namespace kestrava {

class AuthorizationSystem : public Component {
public:
    // Shows the sign-in page, with every form emptied.
    void StartAuthorization() {}
};

} // namespace kestrava

// Accounts: the device's local accounts.
#pragma once

#include "platform/core/event.h"
#include "player/account.h"

namespace kestrava {

class Accounts : public Component {
public:
    using Account = kestrava::Account;

    Event<> switched;
};

} // namespace kestrava

// A component whose class keeps a list of those that are running, for services that visit them all on every frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/lasting.h"

namespace kestrava {

// T is the class that derives from this. If it overrides onEnable or onDisable, it calls these too.
template <class T>
class Enrolled : public Component {
public:
    // In the order in which they were enabled. Copy the list before doing anything that may enable or disable one.
    static const std::vector<T*>& allRunning() { return lasting<Roll>().members; }

protected:
    void onEnable() override { lasting<Roll>().members.push_back(static_cast<T*>(this)); }
    void onDisable() override { std::erase(lasting<Roll>().members, static_cast<T*>(this)); }

private:
    struct Roll {
        std::vector<T*> members;
    };
};

} // namespace kestrava

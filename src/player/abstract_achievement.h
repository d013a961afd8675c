// Bases for achievements with rules of their own. The kill achievements need neither: they are data.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class AbstractAchievement {
public:
    virtual ~AbstractAchievement() = default;
    virtual void CheckAchievement() = 0;
};

class KillAshigaruAchievement : public Component {};

} // namespace kestrava

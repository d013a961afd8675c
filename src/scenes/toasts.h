// The canvas of the toasts, which lies over every scene and lets the pointer through.
#pragma once

#include "platform/core/ref.h"

#include <glm/vec2.hpp>

namespace kestrava {

class ErrorControllerUI;

// Room for four lines of the smallest text, so that a text up to the cut is read whole.
inline constexpr glm::vec2 toastSize{820, 150};

// Ready for use on return.
Ref<ErrorControllerUI> buildToasts();

} // namespace kestrava

// The canvas of the toasts, which lies over every scene and lets the pointer through.
#pragma once

#include "platform/core/ref.h"

namespace kestrava {

class ErrorControllerUI;

// Ready for use on return.
Ref<ErrorControllerUI> buildToasts();

} // namespace kestrava

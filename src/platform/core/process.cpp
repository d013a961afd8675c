#include "platform/core/process.h"

#include <csignal>

namespace kestrava {

// A debugger hears of a signal even when the program ignores it.
void breakIntoDebugger() {
    const auto before = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, before);
}

} // namespace kestrava

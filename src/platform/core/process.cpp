#include "platform/core/process.h"

#include <malloc.h>

#include <csignal>

namespace kestrava {

// A debugger hears of a signal even when the program ignores it.
void breakIntoDebugger() {
    const auto before = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, before);
}

std::size_t memoryInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace kestrava

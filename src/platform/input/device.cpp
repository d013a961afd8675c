#include "platform/input/device.h"

#include "platform/core/frame.h"

namespace kestrava {
namespace {

Device* installed = nullptr;

} // namespace

Device& device() {
    static Device inMemory;
    // It stands in for the machine where there is no window, as in tests: each run of the game gets a fresh one.
    [[maybe_unused]] static const bool forgotten = forgetAtReset([] {
        inMemory.openedLinks.clear();
        inMemory.setClipboardText({});
        inMemory.setTyping(false);
    });
    return installed ? *installed : inMemory;
}

void setDevice(Device* replacement) {
    installed = replacement;
}

} // namespace kestrava

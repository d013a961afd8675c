#include "platform/input/device.h"

namespace kestrava {
namespace {

Device* installed = nullptr;

} // namespace

Device& device() {
    static Device inMemory;
    return installed ? *installed : inMemory;
}

void setDevice(Device* replacement) {
    installed = replacement;
}

} // namespace kestrava

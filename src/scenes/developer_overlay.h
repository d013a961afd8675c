// The frame rate, the memory in use and the log, over every scene.
#pragma once

namespace kestrava {

void addDeveloperOverlay();

} // namespace kestrava

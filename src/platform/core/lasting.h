// Process-wide state that is never torn down, so that nothing can use it after its end while the program exits.
#pragma once

namespace kestrava {

template <class T>
T& lasting() {
    static T& instance = *new T;
    return instance;
}

} // namespace kestrava

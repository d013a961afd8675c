// An exception in a component, routine or listener is logged with its object's path and ends that call only.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace kestrava {

class Component;

// Told of every contained exception, after the log. Tests use it to fail.
void setFaultObserver(std::function<void(const std::string& message)> observer);

// `where` may be null.
void reportFault(const Component* where, const std::exception& error);

template <class Call>
void containFaults(const Component* where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportFault(where, error);
    }
}

} // namespace kestrava

/*
 * Turns a contained exception into one log line, headed by its object's path when a component is
 * given, and passes the same text to the observer.
 */
#include "platform/core/faults.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace kestrava {
namespace {

struct FaultObserver {
    std::function<void(const std::string&)> notify;
};

} // namespace

void setFaultObserver(std::function<void(const std::string&)> observer) {
    // Replaces the observer before it; an empty function turns the notice off.
    lasting<FaultObserver>().notify = std::move(observer);
}

void reportFault(const Component* where, const std::exception& error) {
    const std::string message = where ? fmt::format("{}: {}", where->object().path(), error.what()) : error.what();
    Log::write(Log::Level::Error, message);
    if (const auto& notify = lasting<FaultObserver>().notify) notify(message);
}

} // namespace kestrava

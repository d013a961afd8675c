/*
 * Gives each Referable a slot in one table, where Refs find it by slot number and generation.
 * Releasing a slot raises its generation, so handles still held elsewhere stop resolving even
 * after the slot is used again. For a deep copy, DeepCopyScope reserves the copies' handles and
 * the copy constructor of Referable claims them.
 */
#include "platform/core/ref.h"

#include "platform/core/lasting.h"

#include <cassert>
#include <stdexcept>

namespace kestrava {
namespace detail {

HandleSlot* handleSlots = nullptr;
bool deepCopying = false;

namespace {

struct HandleTable {
    std::vector<HandleSlot> slots{1};
    std::vector<std::uint32_t> vacant;
};

Handle reserveHandle() {
    auto& table = lasting<HandleTable>();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Adding a slot may move the table, so the pointer that resolve() reads is taken anew.
        handleSlots = table.slots.data();
    }
    const std::uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    return {slot, handleSlots[slot].generation};
}

void releaseHandle(Handle handle) {
    // A handle may be retired early and again by the destructor; the second time must not list the
    // slot as vacant twice.
    if (handleSlots[handle.slot].generation != handle.generation) return;
    handleSlots[handle.slot] = {.generation = handle.generation + 1};
    lasting<HandleTable>().vacant.push_back(handle.slot);
}

} // namespace

void throwMissingTarget() {
    throw std::logic_error("used a reference that is unset or whose target was destroyed");
}

DeepCopyScope::DeepCopyScope(const std::vector<const Referable*>& originals) {
    assert(!deepCopying);
    for (const Referable* original : originals) {
        // All twins are reserved before anything is copied, so a Ref to an object copied later
        // already gets the right handle.
        const Handle twin = reserveHandle();
        handleSlots[original->handle().slot].twin = twin;
        handles.push_back(original->handle());
    }
    deepCopying = true;
}

DeepCopyScope::~DeepCopyScope() {
    deepCopying = false;
    for (const Handle handle : handles) {
        const Handle twin = handleSlots[handle.slot].twin;
        if (!resolve(twin)) releaseHandle(twin); // the copy failed before it came to this one
        handleSlots[handle.slot].twin = {};
    }
}

} // namespace detail

Referable::Referable() : ownHandle(detail::reserveHandle()) {
    detail::handleSlots[ownHandle.slot].target = this;
}

Referable::Referable(const Referable& original) : ownHandle(detail::remapped(original.ownHandle)) {
    // Outside a deep copy remapped() returns the original's own handle, and the copy needs one of
    // its own.
    if (ownHandle == original.ownHandle) ownHandle = detail::reserveHandle();
    detail::handleSlots[ownHandle.slot].target = this;
}

void Referable::retireHandle() {
    detail::releaseHandle(ownHandle);
}

} // namespace kestrava

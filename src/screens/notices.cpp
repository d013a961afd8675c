/*
 * Switches objects on and off unasked: a notice by a timed routine, an empty-list note by looking
 * at the list's active children every frame.
 */
#include "screens/notices.h"

#include "platform/core/scene_object.h"

#include <algorithm>

namespace kestrava {

Routine PassingNotice::pass() {
    co_await seconds(duration);
    object().setActive(false);
}

void EmptyListNote::onLateFrame() {
    // The note may itself be a child of the list, so it doesn't count as an entry.
    const auto isEntry = [&](const auto& child) { return child->active() && child.get() != note.get(); };
    note->setActive(std::ranges::none_of(object().childObjects(), isEntry));
}

} // namespace kestrava

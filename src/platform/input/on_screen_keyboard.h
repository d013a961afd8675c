// One spell of typing on the system's keyboard. Its keys go to the focused text field like those of any keyboard, and
// the field keeps `text` in step, so that copying it back into the field changes nothing.
#pragma once

#include <memory>
#include <string>

namespace kestrava {

class OnScreenKeyboard {
public:
    enum class Status { Open, Done, Cancelled };

    // Cancels the keyboard that was open before.
    static std::shared_ptr<OnScreenKeyboard> open(std::string text, bool secure = false, std::string placeholder = {});
    // The open keyboard, or null.
    static std::shared_ptr<OnScreenKeyboard> current();

    bool isActive() const { return status == Status::Open; }
    void close(Status outcome = Status::Cancelled);

    std::string text;
    bool secure = false;
    std::string placeholder;
    Status status = Status::Open;
};

} // namespace kestrava

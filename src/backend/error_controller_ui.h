// The process's one controller of toasts: short messages for the player. It survives scene loads.
#pragma once

#include "platform/core/event.h"

#include <string>

namespace kestrava {

enum class ErrorColor { None, Red, Green };

class ErrorControllerUI : public Component {
public:
    static Ref<ErrorControllerUI> Instance();

    void ShowError(const std::string& text, ErrorColor color);

    // Raised for every toast asked for.
    Event<const std::string&, ErrorColor> asked;

private:
    void onCreate() override;
};

// Hands the text to the controller, if there is one yet.
void showToast(const std::string& text, ErrorColor color);

} // namespace kestrava

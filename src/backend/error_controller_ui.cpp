#include "backend/error_controller_ui.h"

#include "platform/core/scene_object.h"

namespace kestrava {
namespace {

Ref<ErrorControllerUI> instance;

} // namespace

Ref<ErrorControllerUI> ErrorControllerUI::Instance() {
    return instance;
}

void ErrorControllerUI::onCreate() {
    if (instance) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
}

void ErrorControllerUI::ShowError(const std::string& text, ErrorColor color) {
    asked.raise(text, color);
}

void showToast(const std::string& text, ErrorColor color) {
    if (instance) instance->ShowError(text, color);
}

} // namespace kestrava

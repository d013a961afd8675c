#include "backend/error_controller_ui.h"

#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr int sideways = 0;
constexpr int upright = 1;

Ref<ErrorControllerUI> instance;

std::string shortened(const std::string& text, std::size_t mostCharacters) {
    const std::u32string characters = decodeUtf8(text);
    if (characters.size() <= mostCharacters) return text;
    return encodeUtf8(characters.substr(0, mostCharacters - 3)) + "...";
}

Routine slide(const Ref<Rect>& rect, int axis, float to, float duration, Ease ease) {
    const float from = rect->position[axis];
    return tween(duration, ease, [=](float progress) { rect->position[axis] = glm::mix(from, to, progress); });
}

} // namespace

void ErrorElementUI::onCreate() {
    _onScreenPosition = rectTransform->position;
    _offScreenPosition = {canvasSize().x, _onScreenPosition.y};
}

void ErrorElementUI::ShowError(const std::string& text, ErrorColor color) {
    message->text = shortened(text, maxMessageLength);
    border->color = color == ErrorColor::Green ? green : color == ErrorColor::Red ? red : white;
    rectTransform->position.x = _offScreenPosition.x;
    startRoutine(slide(rectTransform, sideways, _onScreenPosition.x, animationDuration, Ease::ExponentialOut));
}

Routine ErrorElementUI::Hide() {
    IsHiding = true;
    return slide(rectTransform, sideways, _offScreenPosition.x, animationDuration, Ease::ExponentialIn);
}

void ErrorElementUI::moveToLine(float y) {
    changingLine.stop();
    changingLine = startRoutine(slide(rectTransform, upright, y, animationDuration, Ease::ExponentialOut));
}

Ref<ErrorControllerUI> ErrorControllerUI::Instance() {
    return instance;
}

void ErrorControllerUI::onCreate() {
    if (instance) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
    errorElementTemplate->object().keepAcrossScenes();
}

void ErrorControllerUI::ShowError(const std::string& text, ErrorColor color) {
    asked.raise(text, color);
    if (std::ssize(activeErrors) < maxVisibleErrors)
        SpawnError(text, color);
    else
        errorQueue.emplace_back(text, color);
}

bool ErrorControllerUI::holds(const std::string& text) const {
    const auto shows = [&](const auto& toast) {
        return toast->message->text == shortened(text, toast->maxMessageLength);
    };
    return std::ranges::any_of(activeErrors, shows) ||
           std::ranges::any_of(errorQueue, [&](const auto& waiting) { return waiting.first == text; });
}

void ErrorControllerUI::SpawnError(const std::string& text, ErrorColor color) {
    const Ref<ErrorElementUI> toast = copyOf(errorElementTemplate, container);
    toast->rectTransform->position = GetSlotPosition(*toast, static_cast<int>(activeErrors.size()));
    activeErrors.push_back(toast);
    toast->ShowError(text, color);
    startRoutine(DestroyAfterDelay(toast));
}

vec2 ErrorControllerUI::GetSlotPosition(const ErrorElementUI& toast, int index) const {
    const float distance = (toast.rectTransform->extent().y + verticalSpacing) * static_cast<float>(index);
    return {toast.rectTransform->position.x, direction == Direction::Down ? -distance : distance};
}

Routine ErrorControllerUI::DestroyAfterDelay(Ref<ErrorElementUI> toast) {
    co_await unscaledSeconds(duration);
    co_await toast->Hide();
    std::erase(activeErrors, toast);
    toast->object().destroy();

    for (int index = 0; index < std::ssize(activeErrors); ++index) {
        ErrorElementUI& other = *activeErrors[index];
        if (!other.IsHiding) other.moveToLine(GetSlotPosition(other, index).y);
    }
    if (errorQueue.empty()) co_return;
    const auto next = std::move(errorQueue.front());
    errorQueue.pop_front();
    SpawnError(next.first, next.second);
}

void showToast(const std::string& text, ErrorColor color) {
    if (instance) instance->ShowError(text, color);
}

} // namespace kestrava

// Toasts: short messages for the player that slide in from the right edge, stay a moment and leave. They run in real
// time, and their one controller survives scene loads.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

#include <deque>
#include <string>

namespace kestrava {

class Image;
class Rect;
class Text;

enum class ErrorColor { None, Red, Green };

// One toast. Its slides and its moves between slots each keep to their own axis, so neither cuts the other short.
class ErrorElementUI : public Component {
public:
    void ShowError(const std::string& text, ErrorColor color);
    Routine Hide();
    void moveToLine(float y);
    float AnimationDuration() const { return animationDuration; }

    Ref<Text> message;
    Ref<Image> border;
    Color white{1};
    Color red{1, 0, 0, 1};
    Color green{0, 1, 0, 1};
    Ref<Rect> rectTransform;
    float animationDuration = 0.5f;
    std::size_t maxMessageLength = 90; // characters
    bool IsHiding = false;

private:
    void onCreate() override;

    vec2 _onScreenPosition;
    vec2 _offScreenPosition;
    RoutineHandle changingLine;
};

class ErrorControllerUI : public Component {
public:
    enum class Direction { Up, Down };

    static Ref<ErrorControllerUI> Instance();

    // Shows the toast, or queues it until a place is free.
    void ShowError(const std::string& text, ErrorColor color);
    // Whether a toast with that text is on the screen or waiting for it.
    bool holds(const std::string& text) const;

    Ref<ErrorElementUI> errorElementTemplate;
    Ref<SceneObject> container;
    float duration = 2; // seconds from a toast's appearance to the start of its leaving
    int maxVisibleErrors = 5;
    Direction direction = Direction::Down;
    float verticalSpacing = 80;
    // Raised for every toast asked for.
    Event<const std::string&, ErrorColor> asked;

private:
    void onCreate() override;
    void SpawnError(const std::string& text, ErrorColor color);
    vec2 GetSlotPosition(const ErrorElementUI& toast, int index) const;
    Routine DestroyAfterDelay(Ref<ErrorElementUI> toast);

    std::vector<Ref<ErrorElementUI>> activeErrors; // oldest first
    std::deque<std::pair<std::string, ErrorColor>> errorQueue;
};

// Hands the text to the controller, if there is one yet.
void showToast(const std::string& text, ErrorColor color);

} // namespace kestrava

/*
 * Translates one SDL event at a time into at most one input event of the game and remembers
 * nothing between calls. translateInput() chooses by event type: mouse and finger events meet in
 * pointerAt(), which turns a share of the window into screen units, and key events go through
 * translateKey(). An event with no counterpart comes back as an empty optional.
 */
#include "platform/app/window_input.h"

#include "platform/input/screen.h"

#include <SDL_events.h>

#include <map>

namespace kestrava {
namespace {

using Action = PointerInput::Action;

std::optional<Key> translateKey(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_F1, Key::F1},
        {SDLK_F11, Key::F11},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
    };
    // SDLK_c less SDLK_a is 2, so Key has to number its letters from 0 in alphabetical order.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>(key.sym - SDLK_a);
    // On a layout without Latin letters, the shortcuts go by the key's place.
    if (key.sym > 0xff && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(key.scancode - SDL_SCANCODE_A);
    const auto found = keys.find(key.sym);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

// `fraction` is measured from the window's top left.
PointerInput pointerAt(Action action, glm::vec2 fraction, PointerId id) {
    // The window counts y downward and the screen upward: on a screen 800 high, 0.25 from the top
    // becomes 600.
    return {action, glm::vec2(fraction.x, 1 - fraction.y) * screenSize(), id};
}

} // namespace

std::optional<InputEvent> translateInput(const SDL_Event& event, glm::vec2 windowSize) {
    const auto mouse = [&](Action action, int x, int y) {
        // The half aims at the middle of a point: in a window 100 wide, x = 0 gives 0.005 and x =
        // 99 gives 0.995.
        return pointerAt(action, (glm::vec2(x, y) + 0.5f) / windowSize, mouseId);
    };
    const auto finger = [&](Action action) {
        return pointerAt(action, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };

    switch (event.type) {
    case SDL_MOUSEMOTION: return mouse(Action::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return mouse(event.button.state == SDL_PRESSED ? Action::Press : Action::Release, event.button.x,
                     event.button.y);
    case SDL_MOUSEWHEEL: return WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return finger(Action::Press);
    case SDL_FINGERMOTION: return finger(Action::Move);
    case SDL_FINGERUP: return finger(Action::Release);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = translateKey(event.key.keysym))
            return KeyInput{*key, event.key.state == SDL_PRESSED, event.key.repeat != 0};
        break;
    case SDL_WINDOWEVENT:
        // A move to (-1, -1) puts the pointer just outside the screen, so that it no longer rests
        // on what it left.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) return mouse(Action::Move, -1, -1);
    }
    return std::nullopt;
}

} // namespace kestrava

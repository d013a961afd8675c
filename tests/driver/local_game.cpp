/*
 * Runs the game inside this process and turns command lines into pointer, wheel, key and text
 * events. Game time moves only in step(), in frames of 1/60 s, so the world stands still between
 * commands. Named targets are scrolled into view and checked before a press, and a press that
 * lands on something else throws. Faults that the game reports are kept and thrown by step(), so
 * they surface in the command that was running. The world and the fault observer belong to the
 * process, so one game must be gone before the next is made.
 */
#include "driver/local_game.h"

#include "driver/sight.h"
#include "platform/app/command_line.h"
#include "platform/app/display.h"
#include "platform/core/background.h"
#include "platform/core/chance.h"
#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "platform/core/process.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/realtime/room_client.h"
#include "platform/render/mesh_hit.h"
#include "platform/render/windowless_context.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"

#include <fmt/format.h>

#include <bitset>
#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>
#include <thread>

namespace kestrava {
namespace {

constexpr float frameTime = 1.f / 60;
constexpr int startFrames = 10; // for the first scene to hand over to the menu
constexpr int settleFrames = 3; // for what an action set off to be built and laid out
constexpr int glideFrames = 8;
constexpr float pauseBetweenTaps = 0.45f; // too long for a double tap
constexpr int mostWheelTurns = 500;

float readNumber(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses leftovers, as in "5s". The comparison is negated because from_chars accepts "nan",
    // for which every comparison is false.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= 100'000))
        throw GameError(fmt::format("\"{}\" is not a number in range", text));
    return number;
}

std::string unquoted(const std::string& text) {
    // A lone quote mark is returned as it is; without the size check, size() - 2 would wrap
    // around.
    return text.size() > 1 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

// Outermost first.
std::vector<Ref<ScrollView>> viewsAround(const SceneObject& object) {
    std::vector<Ref<ScrollView>> views;
    for (auto around = object.parent(); around && !around->get<Canvas>(); around = around->parent())
        if (const auto view = around->get<ScrollView>()) views.insert(views.begin(), view);
    return views;
}

} // namespace

// Made by the first drawFrame(), so a run without pictures needs no graphics context. The display
// is built after the context and destroyed before it.
struct LocalGame::Easel {
    WindowlessContext context{screenSize()};
    Display display;
};

LocalGame::LocalGame(const GameOptions& options, const std::function<void()>& start) : speed(options.speed) {
    resetWorld();
    Application::prepare(options);
    setScreenSize(options.windowSize.value_or(glm::ivec2(1280, 720)));
    Chance::seed(options.seed);
    if (options.silenceLimit > 0)
        RoomClient::shared().settings.silenceLimit = std::chrono::milliseconds(options.silenceLimit);
    setFaultObserver([this](const std::string& message) {
        // The first fault is kept until step() throws it; later ones are dropped until then.
        if (fault.empty()) fault = message;
    });
    try {
        start();
        step(startFrames);
    } catch (...) {
        // The observer holds `this`, and no destructor runs after a throw from the constructor.
        // Left in place, it would write into an object that is gone.
        setFaultObserver({});
        throw;
    }
}

LocalGame::~LocalGame() {
    resetWorld();
    // Saved after the world is gone, so that settings written by objects as they are destroyed are
    // kept too.
    SettingsStore::save();
    setFaultObserver({});
}

std::string LocalGame::command(const std::string& line) {
    const std::string verb = line.substr(0, line.find(' '));
    // The minimum keeps substr in range for a verb alone: "release" has 7 characters, so 8 becomes
    // 7 and the rest is empty.
    const std::string rest = line.substr(std::min(verb.size() + 1, line.size()));
    // Answered before the check for quitting, so the last screen can still be described after the
    // game has quit.
    if (verb == "see") return describeScreen();
    if (quitRequested()) throw GameError("the game has quit");
    if (verb == "where") return whereIs(unquoted(rest));

    // These actions are followed by settleFrames, so the next command meets their outcome. The
    // verbs handled outside the table step as they need or not at all.
    const std::map<std::string, std::function<void()>> actions{
        {"tap", [&] { click(unquoted(rest), 1); }}, {"doubletap", [&] { click(unquoted(rest), 2); }},
        {"drag", [&] { dragBetween(rest); }},       {"press", [&] { pressOn(unquoted(rest)); }},
        {"move", [&] { glideTo(unquoted(rest)); }}, {"release", [&] { setButton(false); }},
        {"wheel", [&] { turnWheel(rest); }},        {"type", [&] { Input::post(TextInput{rest}); }},
        {"key", [&] { pressKeys(rest); }},          {"size", [&] { resize(rest); }},
    };
    if (verb == "wait") {
        stepSeconds(readNumber(rest));
    } else if (verb == "until") {
        waitFor(unquoted(rest));
    } else if (verb == "shot") {
        drawFrame().savePng(rest);
    } else if (verb == "frame") {
        return describeFrame();
    } else if (const auto action = actions.find(verb); action != actions.end()) {
        action->second();
        step(settleFrames);
    } else {
        throw GameError(fmt::format("there is no command \"{}\"", verb));
    }
    return {};
}

void LocalGame::step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; frame < frames && !quitRequested(); ++frame) {
        if (speed > 0) {
            std::this_thread::sleep_until(nextFrameDue);
            // With a speed of 2 a frame takes at least 1/120 s of real time. Counting from now,
            // not from the last due time, means that a pause between commands is not made up for
            // by a burst of frames.
            nextFrameDue =
                Clock::now() + std::chrono::ceil<Clock::duration>(std::chrono::duration<float>(frameTime / speed));
        }
        // The frame then finds the results of background work whatever the speed of the threads.
        finishBackgroundWork();
        stepFrame(frameTime);
        if (Application::failure()) throw GameError(*Application::failure());
        // The exchange empties `fault`, so it is thrown once and does not fail the next command
        // too.
        if (!fault.empty()) throw GameError("the game raised a fault: " + std::exchange(fault, {}));
    }
}

void LocalGame::stepSeconds(float seconds) {
    if (seconds < 0) throw GameError("a wait cannot be negative");
    // Rounds up to whole frames. The 0.01 absorbs float error: 0.05 s is 3 frames, and a quotient
    // of 3.000001 would otherwise make 4.
    step(static_cast<int>(std::ceil(seconds / frameTime - 0.01f)));
}

void LocalGame::scrollIntoView(const Target& target) {
    // An object without a Rect stands in the world, where there is nothing to scroll.
    if (!target.object || !target.object->get<Rect>()) return;
    // An inner view may itself be scrolled out of sight, so the outer ones are turned first.
    for (const Ref<ScrollView>& view : viewsAround(*target.object)) {
        // Each turn steps the game, which may destroy the target or the view, so both are tested
        // again.
        for (int turn = 0; turn < mostWheelTurns && target.object && view; ++turn) {
            const Area window = view->object().get<Rect>()->screenArea();
            const Area wanted = target.object->get<Rect>()->screenArea();
            // The target's centre must lie inside the window by a quarter of the smaller height:
            // 20 pixels for a target of 80 in a window of 400.
            if (window.inset(glm::min(window.size(), wanted.size()).y / 4).contains(wanted.center())) break;

            const vec2 way = wanted.center() - window.center();
            const vec2 before = view->offset();
            movePointer(window.center());
            Input::post(WheelInput{view->vertical ? vec2(0, glm::sign(way.y) / 2) : vec2(glm::sign(way.x) / 2, 0)});
            step();
            // An offset that the wheel did not change means the view goes no further that way.
            if (view && view->offset() == before) break;
        }
    }
}

void LocalGame::movePointer(vec2 pixel, int frames) {
    // `pointer` holds the goal at once, while the events pass through the points between: with 8
    // frames the first lies an eighth of the way along.
    const vec2 from = std::exchange(pointer, pixel);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::post(PointerInput{PointerInput::Action::Move,
                                 glm::mix(from, pixel, static_cast<float>(frame) / static_cast<float>(frames))});
        step();
    }
}

void LocalGame::setButton(bool down) {
    buttonDown = down;
    // A window draws every frame, and the game finds what the pointer is on among the figures as last drawn.
    chooseLevelsShown(glm::ivec2(screenSize()));
    // pressOn() compares the next press with this place and time to keep two single taps apart.
    if (down) std::tie(lastPress, lastPressTime) = std::pair(pointer, GameClock::unscaledNow());
    Input::post(PointerInput{down ? PointerInput::Action::Press : PointerInput::Action::Release, pointer});
    step(2);
}

void LocalGame::pressOn(const std::string& name) {
    if (buttonDown) setButton(false);
    const Target target = Target::find(name);
    scrollIntoView(target);
    // Near means within a tenth of the screen's height, 72 pixels on a screen of 720.
    const bool nearLastPress = glm::distance(target.reach(), lastPress) < screenSize().y / 10;
    const float sinceLastPress = static_cast<float>(GameClock::unscaledNow() - lastPressTime);
    if (nearLastPress && sinceLastPress < pauseBetweenTaps) {
        // Two quick taps on one place would count as a double tap, so the rest of the pause is
        // waited out: 0.35 s if 0.1 s have passed. The target is then looked up afresh, as it may
        // have moved meanwhile.
        stepSeconds(pauseBetweenTaps - sinceLastPress);
        return pressOn(name);
    }
    if (target.disabled()) throw GameError(fmt::format("\"{}\" is disabled", name));
    const vec2 aim = target.reach();
    const bool seen = target.showsAt(aim);
    movePointer(aim);
    // A figure in front may sway over a point in a narrow gap as the pointer arrives; a player would aim again.
    if (seen && !target.showsAt(aim)) movePointer(target.reach());
    setButton(true);
    // A notice may come up over the target between the look and the press, as it may in front of a player.
    if (const Ref<SceneObject> over = Interface::lastPressed(); !target.takes(over))
        throw GameError(fmt::format("\"{}\" was covered by {} as it was pressed", name, over->path()));
}

void LocalGame::click(const std::string& name, int times) {
    pressOn(name);
    setButton(false);
    // Further presses go past pressOn(), whose pause would keep them from making a double tap.
    for (int more = 1; more < times; ++more) {
        setButton(true);
        setButton(false);
    }
}

std::string LocalGame::whereIs(const std::string& name) {
    const Target target = Target::find(name);
    scrollIntoView(target);
    if (target.disabled()) throw GameError(fmt::format("\"{}\" is disabled", name));
    const vec2 pixel = target.reach();
    // Positions count from the bottom here but from the top in commands, so y is turned over: 100
    // on a screen of 720 becomes 620.
    return fmt::format("{},{}\n", static_cast<int>(pixel.x), static_cast<int>(screenSize().y - pixel.y));
}

void LocalGame::glideTo(const std::string& name) {
    const Target target = Target::find(name);
    // Scrolling moves the pointer to the middle of the view, which would upset a drag that is
    // under way.
    if (!buttonDown) scrollIntoView(target);
    movePointer(target.reach(), glideFrames);
}

void LocalGame::dragBetween(const std::string& names) {
    std::string from, to, extra;
    std::istringstream words(names);
    if (!(words >> std::quoted(from) >> std::quoted(to)) || words >> extra)
        throw GameError("drag takes two targets; put those with spaces in double quotes");
    const Target destination = Target::find(to);
    scrollIntoView(destination);
    // Asked here so that a failure comes before the button is down. The point is not kept, since
    // pressing may scroll or move things, and is worked out again below.
    destination.reach();
    pressOn(from);
    movePointer(destination.reach(), glideFrames);
    setButton(false);
}

void LocalGame::turnWheel(const std::string& notches) {
    Input::post(WheelInput{{0, readNumber(notches)}});
}

void LocalGame::pressKeys(const std::string& names) {
    std::vector<Key> keys;
    std::istringstream parts(names);
    for (std::string name; std::getline(parts, name, '+');) {
        // All names are looked up before the first event, so an unknown key leaves none held down.
        const std::optional<Key> key = keyNamed(name);
        if (!key) throw GameError(fmt::format("there is no key \"{}\"", name));
        keys.push_back(*key);
    }
    if (keys.empty()) throw GameError("key takes a key's name");
    // "Ctrl+V" presses Ctrl, then V, and releases them in the same order, with a frame after each
    // event.
    for (const bool down : {true, false}) {
        for (const Key key : keys) {
            Input::post(KeyInput{key, down});
            step();
        }
    }
}

void LocalGame::resize(const std::string& size) {
    const std::optional<glm::ivec2> pixels = parseWindowSize(size);
    if (!pixels) throw GameError(fmt::format("\"{}\" is not a size such as 1280x720", size));
    setScreenSize(*pixels);
    // An easel made later takes the new size from screenSize().
    if (easel) easel->context.resize(*pixels);
}

Texture LocalGame::drawFrame() {
    if (!easel) easel = std::make_unique<Easel>();
    easel->display.draw();
    return Renderer::readPixels(screenSize());
}

// Colours that differ only below the top five bits of each channel count as one.
std::string LocalGame::describeFrame() {
    const Texture picture = drawFrame();
    // Five bits for each of three channels make 15, so there is one flag for each of the 32768
    // possible colours.
    std::bitset<1 << 15> seen;
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
        const auto top = [&](std::size_t channel) { return std::size_t{picture.pixels[pixel + channel]} >> 3; };
        // Channel values 255, 8 and 0 become 31, 1 and 0, which sets flag 31 * 1024 + 32 = 31776.
        // The fourth byte of a pixel is not looked at.
        seen.set(top(0) << 10 | top(1) << 5 | top(2));
    }
    return fmt::format("{} colour{}\n", seen.count(), seen.count() == 1 ? "" : "s");
}

} // namespace kestrava

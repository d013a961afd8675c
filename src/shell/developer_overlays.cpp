/*
 * Shows frame rate, memory use and recent log lines on screen, and can thin out an object's mesh
 * for testing.
 */
#include "shell/developer_overlays.h"

#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_view.h"
#include "platform/render/simplify.h"
#include "platform/ui/text.h"

#include <cmath>

namespace kestrava {
namespace {

Color colorOf(Log::Level level) {
    return level == Log::Level::Error ? rgb(0xff7a6b) : level == Log::Level::Warning ? rgb(0xffd070) : Color(1);
}

} // namespace

void StatsController::onFrame() {
    // Moves a tenth of the way to the newest frame time, which steadies the number: from 0.020 s,
    // a frame of 0.030 s gives 0.021 s, shown as 48.
    deltaTime += (GameClock::unscaledDelta() - deltaTime) * 0.1f;
    if (deltaTime > 0) fpsText->text = fmt::format("FPS {}", std::ceil(1 / deltaTime));
    weightText->text = fmt::format("Memory {}", memoryInUse() / 1048576);
}

void DevLog::onCreate() {
    // A second log removes itself, as the first one survives scene changes.
    if (Inst) return object().destroy();
    Inst = this;
    object().keepAcrossScenes();
}

void DevLog::onFrame() {
    const std::vector<Log::Line> lines = Log::recent();
    auto line = lines.rbegin();
    // Fills from the bottom up, newest line last. With fewer lines than rows, the upper rows stay
    // untouched.
    for (auto row = console.rbegin(); row != console.rend() && line != lines.rend(); ++row, ++line) {
        (*row)->text = line->text;
        (*row)->color = colorOf(line->level);
    }
}

void GameStatesTester::simplifyMesh() {
    MeshView& view = *object().get<MeshView>();
    // Starts from the current mesh, so repeated calls work on an already simplified one.
    view.setMesh(simplify(*view.mesh(), meshTrianglesMultiplayer));
}

} // namespace kestrava

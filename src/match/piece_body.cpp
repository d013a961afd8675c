#include "match/piece_body.h"

#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_piece_script.h"
#include "match/game_manager.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace kestrava {
namespace {

// In metres, of a figure at scale 1.
constexpr float radius = 0.3f;
constexpr float standingHeight = 1.8f;
constexpr float mountedHeight = 2.5f;
constexpr vec3 horseRump{0, 1, -0.5f};
constexpr vec3 horseNeck{0, 1.35f, 0.7f};

} // namespace

void PieceBody::onFrame() {
    const Ref<cgSquareScript> square = object().get<cgChessPieceScript>()->square;
    const Ref<figureMover> figure = square && !GameManager::In2dView ? square->holder()->figure : nullptr;
    const bool mounted = figure && figure->figureType == figureMover::FigureType::Knight;
    person->setEnabled(bool(figure));
    horse->setEnabled(mounted);
    if (!figure) return;

    const float scale = figure->object().worldScale().x;
    const float height = mounted ? mountedHeight : standingHeight;
    const vec3 heading{1, 1, figure->role > 0 ? 1 : -1};
    person->shape =
        ColliderShape::capsule(axis::up * radius * scale, axis::up * (height - radius) * scale, radius * scale);
    horse->shape = ColliderShape::capsule(horseRump * heading * scale, horseNeck * heading * scale, radius * scale);
}

} // namespace kestrava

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

// The line of ink around a figure with the smoothing of its edge: two pixels of a 720-pixel-high view at the match
// camera's field of 45 degrees.
constexpr float inkWidth = 0.0017f; // radians

} // namespace

void PieceBody::onFrame() {
    const Ref<cgSquareScript> square = object().get<cgChessPieceScript>()->square;
    const Ref<figureMover> figure = square && !GameManager::In2dView ? square->holder()->figure : nullptr;
    body->setEnabled(bool(figure));
    body->drawing = figure ? Ref<SceneObject>(figure->object()) : nullptr;
    body->drawingMargin = inkWidth;
}

} // namespace kestrava

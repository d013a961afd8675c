// The squares and how they light up.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "match/square_script.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_view.h"
#include "scenes/battle/battle.h"

namespace kestrava {
namespace {

using Mark = cgSquareScript::Mark;

// Lays out a board's squares and gives each of them three sprite layers: a wash of colour, an
// emblem and a beacon. addSquares puts one collider behind the whole board, then makes an object
// for each entry of board.squares, and addLights fills in the layers, colours and emblems of its
// script. The scripts come back in the order of the board's indices, which callers can count
// along.
constexpr Color brightGold = rgb(0xffd25e);
constexpr Color jade = rgb(0x2fbf8f);
constexpr Color blood = rgb(0xe8321f);

Ref<SpriteView> addLayer(SceneObject& square, const char* name, const std::string& key, int order) {
    const Ref<SceneObject> layer = square.addChild(name);
    layer->setLocalPosition({0, 0, -0.02f}); // just clear of the board
    const Ref<SpriteView> view = layer->add<SpriteView>(Theme::sprite(key), vec2(squareWidth));
    // A square's layers lie at the same depth, so the order decides what covers what: wash, then
    // emblem, then beacon.
    view->order = order;
    return view;
}

void addLights(cgSquareScript& square) {
    square.sprite = addLayer(square.object(), "Wash", "board/square", -3);
    // Fully transparent, so the wash shows nothing until it is given another colour.
    square.sprite->color = Color(0);
    square.recentSelectedColor = Color(vec3(brightGold), 0.45f);
    square.recentMoveColor = Color(vec3(brightGold), 0.7f);
    square.legalMoveToColor = Color(vec3(jade), 0.45f);

    square.emblem = addLayer(square.object(), "Emblem", "", -2);
    // All marks share the one emblem layer, so a square can show one of them at a time, each with
    // its own sprite and tint.
    square.emblems = {{Mark::Selected, {Theme::sprite("board/selected"), brightGold}},
                      {Mark::Capture, {Theme::sprite("board/capture"), blood}},
                      {Mark::MoveDestination, {Theme::sprite("board/last_move"), Theme::paper}},
                      {Mark::Check, {Theme::sprite("board/check"), blood}}};

    square.beacon = addLayer(square.object(), "Beacon", "board/target", -1);
    square.beacon->color = rgb(0xb8ffe0, 0.9f);
    square.beacon->onTop = true;
}

} // namespace

std::vector<Ref<cgSquareScript>> addSquares(SceneObject& holder, const cgBoard& board) {
    const vec2 extent{board.boardWidth, board.boardHeight};
    // The box is 0.2 thick and centred at 0.1, so its front face lies at 0, in the plane of the
    // squares.
    holder.add<Collider>(ColliderShape::box({extent * squareWidth, 0.2f}, {0, 0, 0.1f}), true);

    std::vector<Ref<cgSquareScript>> squares;
    for (int index = 0; index < std::ssize(board.squares); ++index) {
        // Index 0 is the top left square, while y grows upwards, so the row is turned over. On six
        // by six, index 0 becomes cell (0, 5) and lands at (-2.5, 2.5) square widths from the
        // centre; index 35 becomes (5, 0) and lands at (2.5, -2.5).
        const vec2 cell{index % board.boardWidth, board.boardHeight - 1 - index / board.boardWidth};
        const Ref<SceneObject> object = holder.addChild(board.SquareNames[index]);
        object->setLocalPosition({(cell + 0.5f - extent / 2.f) * squareWidth, 0});
        object->add<FigureHolder>();
        const Ref<cgSquareScript> square = squares.emplace_back(object->add<cgSquareScript>());
        square->uniqueName = object->name;
        addLights(*square);
    }
    return squares;
}

} // namespace kestrava

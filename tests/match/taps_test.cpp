// Taps on the board in the first view go to what the player sees under the finger: any pixel where a figure is drawn
// in front takes that figure, also once a piece is selected and the figure stands in front of a lit square, and a lit
// square's blossom, drawn over the figures, takes the tap wherever it shows. The pixels of a figure or a blossom are
// found in rendered frames, as those that change when it is hidden.
#include "chess/board.h"
#include "driver/battle.h"
#include "driver/journey.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/camera_controller.h"
#include "match/chess_piece_script.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/input/screen.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/sky.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/interface.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace kestrava {
namespace {

using Mark = cgSquareScript::Mark;
using Piece = cgChessBoardScript::Piece;

// From the top left, as in a picture.
struct Pixel {
    int x = 0;
    int y = 0;

    vec2 onScreen() const { return {x + 0.5f, screenSize().y - y - 0.5f}; }
    std::string text() const { return fmt::format("{},{}", x, y); }
};

constexpr int mostSamples = 150; // of each figure's pixels, spread over all of them
constexpr int shownDifference = 24;
constexpr int sharedEdge = 2; // pixels

Piece pieceAt(const Pixel& pixel) {
    const Ref<SceneObject> hit = Interface::objectAt(pixel.onScreen());
    return hit ? hit->getInParents<cgChessPieceScript>() : nullptr;
}

// The square whose middle is nearest where the pixel's ray meets the board, and how far from its middle, in widths.
std::pair<Ref<cgSquareScript>, float> boardUnder(const Pixel& pixel) {
    const Ray ray = Camera::topmost()->screenRay(pixel.onScreen());
    std::pair<Ref<cgSquareScript>, float> nearest{nullptr, 1e9f};
    for (const Ref<cgSquareScript>& square : matchBoard().getSquares()) {
        const vec3 centre = square->object().position();
        const vec3 normal = square->object().forward();
        const vec3 onBoard = ray.at(glm::dot(centre - ray.origin, normal) / glm::dot(ray.direction, normal));
        const float distance = glm::distance(onBoard, centre) / square->width();
        if (distance < nearest.second) nearest = {square, distance};
    }
    return nearest;
}

class Taps : public Journey {
protected:
    // Two players on this device, seen from white's first view or black's.
    LocalGame& begin(SceneName place, bool fromWhite = true) {
        auto& game = dynamic_cast<LocalGame&>(start(openBattle(place)));
        beginBattle(game, "Two players");
        if (!fromWhite) {
            findComponent<CameraController>()->SetFirstCameraPosition(true);
            game.wait(0.5f);
        }
        // Only the figure itself changes when it is hidden, not the ground under its shadow.
        setShadowsEnabled(false);
        return game;
    }

    // Where a figure is drawn: every pixel that changes when it is hidden, and those of them well inside, which are
    // not on the rim that its smoothed edge shares with what lies behind.
    struct Drawn {
        std::vector<bool> changed; // a row after another, from the top
        std::vector<Pixel> inside;
        std::vector<Pixel> deepInside; // with the whole square of five pixels around
    };

    // Once more with every figure, whose levels of detail a ray then meets: a figure hidden spares detail for others.
    static void showWhole(LocalGame& game) { game.drawFrame(); }

    static Drawn drawnOf(LocalGame& game, const figureMover& figure) {
        std::vector<Ref<Component>> views;
        for (const Ref<MeshView>& view : figure.object().getAllInTree<MeshView>())
            if (view->enabled()) views.push_back(view);
        return drawnOf(game, views);
    }

    static Drawn drawnOf(LocalGame& game, const std::vector<Ref<Component>>& hidden) {
        const Texture whole = game.drawFrame();
        for (const Ref<Component>& view : hidden) view->setEnabled(false);
        const Texture without = game.drawFrame();
        for (const Ref<Component>& view : hidden) view->setEnabled(true);

        Drawn drawn{std::vector<bool>(whole.pixels.size() / 4), {}};
        for (std::size_t at = 0; at < drawn.changed.size(); ++at) {
            int difference = 0;
            for (std::size_t channel = 0; channel < 3; ++channel)
                difference += std::abs(whole.pixels[4 * at + channel] - without.pixels[4 * at + channel]);
            drawn.changed[at] = difference > shownDifference;
        }
        const auto changedAt = [&](int x, int y) {
            return drawn.changed[static_cast<std::size_t>(y) * whole.width + x];
        };
        for (int y = 1; y + 1 < whole.height; ++y) {
            for (int x = 1; x + 1 < whole.width; ++x) {
                if (changedAt(x, y) && changedAt(x - 1, y) && changedAt(x + 1, y) && changedAt(x, y - 1) &&
                    changedAt(x, y + 1))
                    drawn.inside.push_back({x, y});
            }
        }
        for (const Pixel& pixel : drawn.inside) {
            bool deep = pixel.x >= 2 && pixel.y >= 2 && pixel.x + 2 < whole.width && pixel.y + 2 < whole.height;
            for (int y = pixel.y - 2; deep && y <= pixel.y + 2; ++y)
                for (int x = pixel.x - 2; deep && x <= pixel.x + 2; ++x) deep = changedAt(x, y);
            if (deep) drawn.deepInside.push_back(pixel);
        }
        return drawn;
    }

    static std::vector<Ref<Component>> blossomsShown() {
        std::vector<Ref<Component>> blossoms;
        for (const Ref<cgSquareScript>& square : matchBoard().getSquares())
            if (square->beacon && square->beacon->enabled()) blossoms.push_back(square->beacon);
        return blossoms;
    }

    // Every figure, by its square, with where it shows while the blossoms are hidden: also the pixels beneath them.
    static std::map<std::string, Drawn> figuresUnderBlossoms(LocalGame& game) {
        const std::vector<Ref<Component>> blossoms = blossomsShown();
        for (const Ref<Component>& blossom : blossoms) blossom->setEnabled(false);
        std::map<std::string, Drawn> figures;
        for (const Ref<cgSquareScript>& square : matchBoard().getSquares())
            if (const Ref<figureMover> figure = square->holder()->figure)
                figures[square->uniqueName] = drawnOf(game, *figure);
        for (const Ref<Component>& blossom : blossoms) blossom->setEnabled(true);
        showWhole(game);
        return figures;
    }

    // Every figure on the board, each tried at pixels spread over the inside of its own: the piece found there is its,
    // or that of a figure drawn within two pixels of it, where the two share the edge and its line of ink.
    static void expectEveryFigureTakesItsPixels(LocalGame& game) {
        std::map<std::string, Drawn> figures; // by their squares
        for (const Ref<cgSquareScript>& square : matchBoard().getSquares()) {
            if (const Ref<figureMover> figure = square->holder()->figure)
                figures[square->uniqueName] = drawnOf(game, *figure);
        }
        showWhole(game);
        for (const auto& [square, drawn] : figures) {
            std::vector<std::string> missed;
            const std::size_t stride = std::max<std::size_t>(1, drawn.inside.size() / mostSamples);
            for (std::size_t index = 0; index < drawn.inside.size(); index += stride) {
                const Pixel& pixel = drawn.inside[index];
                const Piece found = pieceAt(pixel);
                const std::string foundOn = found ? found->square->uniqueName : "";
                bool shared = false;
                for (int y = pixel.y - sharedEdge; y <= pixel.y + sharedEdge; ++y) {
                    for (int x = pixel.x - sharedEdge; x <= pixel.x + sharedEdge; ++x) {
                        const std::size_t at = static_cast<std::size_t>(y) * screenSize().x + x;
                        shared = shared || (figures.contains(foundOn) && figures.at(foundOn).changed[at]);
                    }
                }
                if (foundOn != square && !shared)
                    missed.push_back(pixel.text() + (found ? " (" + found->square->uniqueName + ")" : ""));
            }
            EXPECT_TRUE(missed.empty()) << "the figure on " << square << " shows at " << drawn.inside.size()
                                        << " pixels, but not at " << fmt::format("{}", fmt::join(missed, " "));
        }
    }

    // A real tap on the middle one of the pixels well inside the figure, which must select it.
    static void expectATapSelects(LocalGame& game, const std::string& squareName) {
        const Ref<figureMover> figure = matchBoard()._getSquare(squareName)->holder()->figure;
        ASSERT_TRUE(figure) << squareName;
        const std::vector<Pixel> pixels = drawnOf(game, *figure).deepInside;
        showWhole(game);
        ASSERT_FALSE(pixels.empty()) << "nothing of the figure on " << squareName << " shows";
        const Pixel middle = pixels[pixels.size() / 2];
        game.tap(middle.text());
        const Piece selected = matchBoard().selectedPiece();
        EXPECT_TRUE(selected && selected->square->uniqueName == squareName)
            << "a tap at " << middle.text() << " on the figure of " << squareName << " selected "
            << (selected ? selected->square->uniqueName : "nothing");
    }

    // With the piece on `selected` selected, a real tap on a pixel well inside another figure of the mover's, where it
    // stands in front of a lit square and no blossom shows, selects that figure and moves nothing.
    static void expectATapOnAnOwnFigureInFrontOfALitSquareSelectsIt(LocalGame& game, const std::string& selected) {
        const std::size_t made = matchBoard().GetMoves().size();
        const bool white = matchBoard()._getPieceOn(selected)->white();
        const Drawn blossoms = drawnOf(game, blossomsShown());
        std::vector<std::pair<Pixel, std::string>> inFront; // with the square of the figure drawn there
        for (const auto& [square, drawn] : figuresUnderBlossoms(game)) {
            if (square == selected || matchBoard()._getPieceOn(square)->white() != white) continue;
            for (const Pixel& pixel : drawn.deepInside) {
                const auto [under, fromMiddle] = boardUnder(pixel);
                const bool lit = under->mark() == Mark::Target || under->mark() == Mark::Capture;
                const bool blossomThere =
                    blossoms.changed[static_cast<std::size_t>(pixel.y) * screenSize().x + pixel.x];
                if (lit && fromMiddle < 0.5f && under->uniqueName != square && !blossomThere)
                    inFront.emplace_back(pixel, square);
            }
        }
        ASSERT_FALSE(inFront.empty()) << "no figure of the mover's is drawn in front of a lit square";
        const auto [inFrontOfLit, tapped] = inFront[inFront.size() / 2];
        game.tap(inFrontOfLit.text());
        EXPECT_EQ(matchBoard().GetMoves().size(), made)
            << "a tap at " << inFrontOfLit.text() << " on the figure of " << tapped << " moved the one on " << selected;
        const Piece now = matchBoard().selectedPiece();
        EXPECT_TRUE(now && now->square->uniqueName == tapped)
            << "a tap at " << inFrontOfLit.text() << " on the figure of " << tapped << " selected "
            << (now ? now->square->uniqueName : "nothing");
    }

    // With the piece on `selected` selected, a real tap on a blossom, where it is drawn over a figure, carries the
    // piece to the blossom's square.
    static void expectATapOnABlossomOverAFigureMoves(LocalGame& game, const std::string& selected) {
        const std::size_t made = matchBoard().GetMoves().size();
        const PieceCode code = matchBoard()._getPieceOn(selected)->code();
        const Drawn blossoms = drawnOf(game, blossomsShown());
        const std::map<std::string, Drawn> beneath = figuresUnderBlossoms(game);
        std::vector<Pixel> overFigures;
        for (const Pixel& pixel : blossoms.deepInside) {
            const std::size_t at = static_cast<std::size_t>(pixel.y) * screenSize().x + pixel.x;
            if (std::ranges::any_of(beneath, [&](const auto& figure) { return figure.second.changed[at]; }))
                overFigures.push_back(pixel);
        }
        ASSERT_FALSE(overFigures.empty()) << "no blossom is drawn over a figure";
        const Pixel onBlossom = overFigures[overFigures.size() / 2];
        const std::string target = boardUnder(onBlossom).first->uniqueName;
        game.tap(onBlossom.text());
        waitForTurn(game);
        ASSERT_EQ(matchBoard().GetMoves().size(), made + 1)
            << "a tap at " << onBlossom.text() << " on the blossom of " << target << " made no move";
        EXPECT_EQ(matchBoard()._getPieceOn(target)->code(), code);
        EXPECT_EQ(figuresAstray(), "");
    }
};

struct View {
    SceneName place;
    const char* name;
    bool fromWhite;
};

class FirstView : public Taps, public testing::WithParamInterface<View> {};

TEST_P(FirstView, ATapOnAnyPixelOfAFigureTakesThatFigureAndOnABlossomItsSquare) {
    LocalGame& game = begin(GetParam().place, GetParam().fromWhite);
    expectEveryFigureTakesItsPixels(game);

    // The far back rank stands behind its pawns, the near pawns behind their own back rank. Far and near pieces take
    // turns, so that no selection lights a square behind the next figure.
    const bool fromWhite = GetParam().fromWhite;
    const char* far[] = {"d8", "e8", "b8", "f8", "a8"};
    const char* near[] = {"d2", "e2", "c2", "f2", "h2"};
    for (std::size_t index = 0; index < std::size(far); ++index) {
        for (const char* square : {far[index], near[index]}) {
            std::string name = square;
            if (!fromWhite) name[1] = name[1] == '8' ? '1' : '7';
            expectATapSelects(game, name);
        }
    }

    // The near knight's targets lie behind its own pawns, and their blossoms are drawn over them.
    if (!fromWhite) playMoves(game, "a2a3");
    const std::string knight = fromWhite ? "g1" : "g8";
    game.tap(knight);
    expectATapOnAnOwnFigureInFrontOfALitSquareSelectsIt(game, knight);
    game.tap(knight);
    expectATapOnABlossomOverAFigureMoves(game, knight);
}

INSTANTIATE_TEST_SUITE_P(EachPlaceFromEachSide, FirstView,
                         testing::Values(View{SceneName::GameBeach, "BeachFromWhite", true},
                                         View{SceneName::GameBeach, "BeachFromBlack", false},
                                         View{SceneName::GameYard, "YardFromWhite", true},
                                         View{SceneName::GameYard, "YardFromBlack", false},
                                         View{SceneName::GameRoom, "RoomFromWhite", true},
                                         View{SceneName::GameRoom, "RoomFromBlack", false}),
                         [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

// The pixels where the ray meets a lit square of the board and the nearest figure in front is one of that side, other
// than the selected one.
std::vector<std::pair<Pixel, Ref<cgSquareScript>>> litSquaresCoveredBy(bool white, float leastFromMiddle) {
    std::vector<std::pair<Pixel, Ref<cgSquareScript>>> found;
    const glm::ivec2 size = screenSize();
    for (int y = 0; y < size.y; y += 3) {
        for (int x = 0; x < size.x; x += 3) {
            const Pixel pixel{x, y};
            const auto [square, fromMiddle] = boardUnder(pixel);
            if (fromMiddle > 0.5f || fromMiddle < leastFromMiddle) continue;
            if (square->mark() != Mark::Target && square->mark() != Mark::Capture) continue;
            const Piece front = pieceAt(pixel);
            if (front && front->square != square && front->white() == white && front != matchBoard().selectedPiece())
                found.emplace_back(pixel, square);
        }
    }
    return found;
}

struct Cover {
    const char* name;
    bool fromWhite;
    const char* moves;
    const char* knight;      // the mover's, which is selected
    const char* behindEnemy; // a square that it may go to, behind an enemy figure
};

class HiddenTarget : public Taps, public testing::WithParamInterface<Cover> {};

TEST_P(HiddenTarget, AFigureInFrontOfALitSquareTakesTheTapAndABlossomTakesItWhereverItShows) {
    const Cover& cover = GetParam();
    LocalGame& game = begin(SceneName::GameBeach, cover.fromWhite);
    playMoves(game, cover.moves);
    const std::size_t made = matchBoard().GetMoves().size();
    const bool white = matchBoard().liveBoard().WhiteTurnToMove();
    game.tap(cover.knight);
    ASSERT_EQ(matchBoard()._getSquare(cover.behindEnemy)->mark(), Mark::Target);

    // Away from the beacon, which shows through everything.
    const auto enemyInFront = litSquaresCoveredBy(!white, 0.35f);
    ASSERT_FALSE(enemyInFront.empty()) << "no lit square hides behind an enemy figure";
    const auto [hiddenByEnemy, behindEnemy] = enemyInFront.front();
    game.tap(hiddenByEnemy.text());
    EXPECT_EQ(matchBoard().GetMoves().size(), made)
        << "a tap on an enemy figure at " << hiddenByEnemy.text() << " moved to " << behindEnemy->uniqueName;
    EXPECT_EQ(matchBoard().selectedPiece(), pieceAt(hiddenByEnemy));

    game.tap(cover.knight);
    // The selected figure stands in front of some of its own targets, but a tap on it stays on it.
    const Ref<figureMover> knight = matchBoard()._getSquare(cover.knight)->holder()->figure;
    const std::vector<Pixel> ofKnight = drawnOf(game, *knight).deepInside;
    showWhole(game);
    ASSERT_FALSE(ofKnight.empty());
    game.tap(ofKnight[ofKnight.size() / 2].text());
    EXPECT_EQ(matchBoard().GetMoves().size(), made);
    EXPECT_EQ(matchBoard().selectedPiece(), matchBoard()._getPieceOn(cover.knight));

    expectATapOnAnOwnFigureInFrontOfALitSquareSelectsIt(game, cover.knight);
    game.tap(cover.knight);
    expectATapOnABlossomOverAFigureMoves(game, cover.knight);
}

// From white's side the black knight on d4 stands in front of d5, one of the squares of the knight on c3; from
// black's, the white knight on d5 stands in front of d4, one of the knight on c6's.
INSTANTIATE_TEST_SUITE_P(EachSide, HiddenTarget,
                         testing::Values(Cover{"FromWhite", true, "b1c3 b8c6 a2a3 c6d4", "c3", "d5"},
                                         Cover{"FromBlack", false, "b1c3 b8c6 c3d5 a7a6 a2a3", "c6", "d4"}),
                         [](const testing::TestParamInfo<Cover>& info) { return std::string(info.param.name); });

// The king is carried onto its rook by a tap on the blossom drawn over the rook; a tap on the rook's body elsewhere
// selects the rook, as a tap on any other figure of one's own would.
TEST_F(Taps, TheKingCastlesByTheBlossomOnItsRookWhileATapOnTheRookSelectsIt) {
    LocalGame& game = begin(SceneName::GameBeach);
    playMoves(game, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6");
    game.tap("e1");
    ASSERT_EQ(matchBoard()._getSquare("h1")->mark(), Mark::Target);

    const Drawn blossoms = drawnOf(game, blossomsShown());
    const Drawn rook = figuresUnderBlossoms(game).at("h1");
    std::vector<Pixel> ofRook;
    for (const Pixel& pixel : rook.deepInside)
        if (!blossoms.changed[static_cast<std::size_t>(pixel.y) * screenSize().x + pixel.x]) ofRook.push_back(pixel);
    ASSERT_FALSE(ofRook.empty());
    game.tap(ofRook[ofRook.size() / 2].text());
    EXPECT_TRUE(matchBoard().GetMoves().size() == 6 && matchBoard().selectedPiece() == matchBoard()._getPieceOn("h1"))
        << "a tap on the rook's body at " << ofRook[ofRook.size() / 2].text() << " did not select it";

    game.tap("e1");
    const Drawn blossom = drawnOf(game, blossomsShown());
    std::vector<Pixel> onRook;
    for (const Pixel& pixel : blossom.deepInside)
        if (boardUnder(pixel).first->uniqueName == "h1") onRook.push_back(pixel);
    ASSERT_FALSE(onRook.empty());
    game.tap(onRook[onRook.size() / 2].text());
    waitForTurn(game);
    ASSERT_EQ(matchBoard().GetMoves().size(), 7u);
    EXPECT_TRUE(dynamic_cast<const cgCastlingMove*>(matchBoard().GetMoves().back().get()));
    EXPECT_EQ(figuresAstray(), "");
}

} // namespace
} // namespace kestrava

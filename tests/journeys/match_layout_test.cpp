// Where the match interface stands: round the edges of every window, clear of every square in every view.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/sight.h"
#include "match/square_script.h"
#include "online/network_manager.h"
#include "platform/core/scene_object.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle.h"

#include <fmt/format.h>

#include <array>

namespace kestrava {
namespace {

using Quad = std::array<vec2, 4>;

// The squares as the match camera draws them, in pixels.
std::vector<std::pair<std::string, Quad>> squareOutlines() {
    const Ref<Camera> camera = Camera::topmost();
    constexpr float half = squareWidth / 2;
    constexpr vec2 corners[]{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    std::vector<std::pair<std::string, Quad>> outlines;
    for (const Ref<cgSquareScript>& square : matchBoard().getSquares()) {
        Quad quad;
        for (std::size_t corner = 0; corner < quad.size(); ++corner)
            quad[corner] = camera->worldToScreen(square->object().toWorld(vec3(corners[corner], 0)));
        outlines.emplace_back(square->uniqueName, quad);
    }
    return outlines;
}

// Whether the two share more than an edge: neither lies wholly beyond the other along any side of either.
bool overlap(const Area& area, const Quad& quad) {
    constexpr float touch = 1; // pixel
    std::vector<vec2> axes{{1, 0}, {0, 1}};
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const vec2 side = quad[(corner + 1) % quad.size()] - quad[corner];
        axes.push_back(glm::normalize(vec2(-side.y, side.x)));
    }
    const Quad box{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    return std::ranges::all_of(axes, [&](vec2 axis) {
        const auto extent = [&](const Quad& shape) {
            const auto [low, high] = std::ranges::minmax(shape, {}, [&](vec2 point) { return glm::dot(point, axis); });
            return std::pair(glm::dot(low, axis), glm::dot(high, axis));
        };
        const auto [boxLow, boxHigh] = extent(box);
        const auto [quadLow, quadHigh] = extent(quad);
        return boxHigh - touch > quadLow && quadHigh - touch > boxLow;
    });
}

bool drawnOrTappable(const Element& element) {
    if (element.alpha <= 0) return false;
    if (catchesPointer(element)) return true;
    return std::ranges::any_of(element.object->components(), [](const std::unique_ptr<Component>& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->enabled() && graphic->color.a > 0;
    });
}

// A line for each outermost piece of the interface that is drawn or tapped, and of which `finding` says anything.
std::string describeEach(const std::function<std::string(const Element&, const Area&)>& finding) {
    std::string found;
    std::vector<const SceneObject*> named;
    forEachElement([&](const Element& element) {
        const Area area = element.screenArea().intersection(element.clip);
        if (area.empty() || !drawnOrTappable(element)) return;
        if (std::ranges::any_of(named, [&](const SceneObject* outer) { return element.object->isInside(*outer); }))
            return;
        if (const std::string said = finding(element, area); !said.empty()) {
            found += fmt::format("{} {}\n", element.object->path(), said);
            named.push_back(element.object);
        }
    });
    return found;
}

// What lies on the squares, or that the board is not all in the window.
std::string squaresUnderTheInterface() {
    const auto outlines = squareOutlines();
    const Area window{{}, screenSize()};
    std::string found;
    for (const auto& [name, quad] : outlines) {
        if (!std::ranges::all_of(quad, [&](vec2 corner) { return window.inset(-1).contains(corner); }))
            found += name + " is not all in the window\n";
    }
    return found + describeEach([&](const Element&, const Area& area) {
               std::vector<std::string> covered;
               for (const auto& [name, quad] : outlines)
                   if (overlap(area, quad)) covered.push_back(name);
               return covered.empty() ? "" : fmt::format("covers {}", fmt::join(covered, " "));
           });
}

// The pieces of the match's own interface that lie under the target.
std::string matchInterfaceUnder(const std::string& target) {
    const Ref<SceneObject> control = Target::find(target).object;
    const Area area = control->get<Rect>()->screenArea();
    const Ref<SceneObject> match = findObject("Game interface");
    return describeEach([&](const Element& element, const Area& drawn) {
        const bool under = element.object->isInside(*match) && !drawn.intersection(area).empty();
        return under ? fmt::format("lies under {}", target) : "";
    });
}

class MatchLayout : public Journey {
protected:
    // Every view, at each window: its four presets round the board, the one from above, then the flat view.
    void expectTheBoardClearEverywhere(Game& game, const std::string& side) {
        const auto check = [&](const std::string& view) {
            for (const char* window : {"1280x720", "1024x768", "2560x1080"}) {
                game.command(fmt::format("size {}", window));
                game.wait(0.1f);
                EXPECT_EQ(squaresUnderTheInterface(), "") << side << ", " << view << ", " << window;
            }
            game.command("size 1280x720");
        };
        check("as it is");
        for (const char* preset : {"first", "second", "third", "fourth", "upper"}) {
            game.tap("Camera");
            game.wait(0.5f);
            check(fmt::format("the {} preset", preset));
        }
        game.tap("View");
        game.wait(0.5f);
        check("the flat view");
        game.tap("View");
        game.wait(0.5f);
    }
};

// White's side in a game for two, black's against the engine: while playing, with the move log open, and in the
// analysis.
TEST_F(MatchLayout, TheInterfaceCoversNoSquareInAnyViewOrWindowFromEitherSide) {
    for (const auto& [side, moves] : {std::pair{"Two players", "e2e4 d7d5 e4d5 d8d5"}, {"Black", "e7e5"}}) {
        Game& game = start(openBattle());
        beginBattle(game, side);
        waitForTurn(game);
        playMoves(game, moves);
        game.tap("Moves");
        expectTheBoardClearEverywhere(game, fmt::format("{}, playing", side));

        game.tap("Menu");
        game.tap("Concede");
        game.tap("Yield");
        game.waitFor("You conceded");
        game.wait(1);
        game.tap("Analysis");
        game.tap("Next move");
        expectTheBoardClearEverywhere(game, fmt::format("{}, in the analysis", side));
    }
}

// The notice of an opponent whose line is lost lies over a match in which the player's own clock may run: it must leave
// every square clear, with its longest text and its way out shown.
TEST_F(MatchLayout, TheOpponentsAbsenceCoversNoSquareInAnyView) {
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    waitForTurn(game);
    // Offline, nothing else touches the notice.
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    network->setEnabled(false);
    network->opponentAwayNotice->text =
        "Your opponent's line is lost before the first move.\nThey lose in 0:59; Try again calls the battle off.";
    network->awayTryAgainButton->setActive(true);
    network->opponentAwayBanner->setActive(true);
    game.wait(0.1f);
    ASSERT_TRUE(game.sees("They lose in 0:59")) << game.see();
    expectTheBoardClearEverywhere(game, "The opponent away");
}

// With neither the pictures nor the names shown, the players card and its fold button go; either brings them back. The
// options of the match keep their way back off the card.
TEST_F(MatchLayout, ThePlayersCardGoesWithTheLastOfItsPartsAndTheOptionsKeepOffIt) {
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    const Ref<SceneObject> card = findObject("Players card");
    const auto setShown = [&](const std::vector<const char*>& switches) {
        game.tap("Menu");
        game.tap("Options");
        EXPECT_EQ(matchInterfaceUnder("Options/Back"), "");
        game.tap("Interface");
        for (const char* part : switches) game.tap(part);
        game.tap("Options/Back");
        game.tap("Resume");
    };
    setShown({"Profile image"});
    EXPECT_TRUE(card->activeInScene());
    EXPECT_TRUE(game.sees("Tomoe"));
    setShown({"Player name"});
    EXPECT_FALSE(card->activeInScene());
    EXPECT_FALSE(game.see().find("[Show players]") != std::string::npos) << game.see();
    setShown({"Profile image"});
    EXPECT_TRUE(card->activeInScene());
    EXPECT_FALSE(game.sees("Tomoe"));
    game.tap("Show players");
    EXPECT_FALSE(card->activeInScene());
    game.tap("Show players");
    EXPECT_TRUE(card->activeInScene());
}

} // namespace
} // namespace kestrava

// cgSquareScript: one square of the board in the scene, which lights up for the selection, its targets and the last
// move. Its object lies in the board's plane and also carries the square's FigureHolder.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/math.h"

#include <map>

namespace kestrava {

class FigureHolder;
class SpriteView;

class cgSquareScript : public Component {
public:
    // Why a square is lit. Each reason has a colour and an emblem.
    enum class Mark { None, Selected, Target, Capture, MoveOrigin, MoveDestination, Check };
    struct Emblem {
        Sprite sprite;
        Color color{1};
    };

    Ref<FigureHolder> holder() const;
    float width() const;

    void changeColor(Color color);
    void highlightTemporarily(Color color);
    void setMark(Mark newMark);
    Mark mark() const { return currentMark; }
    // For developers: writes the square's name and the number beside it.
    void addDebugText(int number) const;

    std::string uniqueName; // as in cgBoard::SquareNames
    Color startColor{0};
    Color recentMoveColor{0, 0, 1, 1};
    Color legalMoveToColor{0, 1, 0, 1};
    Color recentSelectedColor{1, 0, 0, 1};
    Ref<SpriteView> sprite;
    Ref<SpriteView> emblem;
    Ref<SpriteView> beacon; // marks an empty target even through the figures in front of it
    std::map<Mark, Emblem> emblems;

private:
    void onCreate() override;
    Routine highlight(Color color);
    Color colorOf(Mark mark) const;

    Mark currentMark = Mark::None;
};

} // namespace kestrava

/*
 * Small widgets that move, recolour or grey parts of a screen, each working alone on the objects
 * it is given. DropdawnSelector follows its drop-down's event, ScroolBarMover and FogMover also
 * work frame by frame, and the others act when called.
 */
#include "shell/look_widgets.h"

#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/input/device.h"
#include "platform/ui/control.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace kestrava {

void DropdawnSelector::onFirstFrame() {
    dropdown->changed.add(this, &DropdawnSelector::show);
    show(dropdown->selected());
}

void DropdawnSelector::show(int position) {
    dropdown->caption->color = position == 0 ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1);
    dropdown->object().get<Image>()->sprite = position == 0 ? black : red;
}

void FancyViewSwitch::SwitchView() {
    _inFancyView = !_inFancyView;
    buttonText->text = _inFancyView ? FANCYVIEW : CLASSICVIEW;
    // The grid goes off before the squares move, as it would otherwise lay them out itself. On the
    // way back the shifts are not subtracted: placing the squares is left to the grid.
    gridLayout->setEnabled(!_inFancyView);
    if (!_inFancyView) return;
    for (std::size_t place = 0; place < roles.size(); ++place) {
        // Squares 0 and 1 move by -30, 2 and 3 by 0, 4 and 5 by 30, and so on to 14 and 15 by -6.
        roles[place]->position.y += static_cast<float>(heights.at(place / 2));
    }
}

void ScroolBarMover::GoRight() {
    // The content moves left to bring what lies on its right into view.
    contentTransform->position.x -= step;
}

void ScroolBarMover::GoLeft() {
    contentTransform->position.x += step;
}

void ScroolBarMover::onLateFrame() {
    if (!view) return;
    // Half a unit of slack, so that a list resting at its end after a fling counts as there.
    constexpr float slack = 0.5f;
    const float offset = view->offset().x;
    if (leftButton) leftButton->interactable = offset > slack;
    // With a range of 300 the right arrow greys from 299.5 on. A range of 0 greys both arrows.
    if (rightButton) rightButton->interactable = offset < view->range().x - slack;
}

void PositionCanger::ChangePosition() {
    _onFirstPosition = !_onFirstPosition;
    const vec3 position = _onFirstPosition ? firstPosition : secondPosition;
    const vec3 rotation = _onFirstPosition ? firstRotation : secondRotation;
    if (const Ref<Rect> rect = objectTransform->get<Rect>()) {
        rect->position = position;
        // On a canvas only the turn about z is used.
        rect->rotation = rotation.z;
    } else {
        objectTransform->setLocalPosition(position);
        objectTransform->setEuler(rotation);
    }
}

void FogMover::onFrame() {
    for (const Ref<Rect>& strip : childFogTransforms) {
        const float wholeWidth = strip->extent().x * static_cast<float>(childFogTransforms.size());
        // Four strips of 100 make 400: one at 203 goes to -197. Subtracting the whole width keeps
        // the overshoot, and so the spacing between strips.
        if (strip->position.x >= wholeWidth / 2) strip->position.x -= wholeWidth;
        strip->position.x += fogSpeed * GameClock::delta();
    }
}

void LinkOpener::OpenURL(const std::string& url) {
    url.empty() ? Log::warning("URL is empty.") : device().openLink(url);
}

} // namespace kestrava

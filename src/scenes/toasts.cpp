/*
 * Builds the toasts' canvas, with a template card and the stack that holds the toasts, and hands
 * both to the controller.
 */
#include "scenes/toasts.h"

#include "backend/error_controller_ui.h"
#include "scenes/kit/panel.h"

namespace kestrava {
namespace {

// Above the trouble notice, whose canvas is at 2000.
constexpr int overEverything = 3000;

// The message is inset from the frame on all sides, and the three colours are there for the
// controller's kinds of message.
Ref<ErrorElementUI> buildToastTemplate() {
    const Panel card = Panel::makeTemplate("Toast").at(Anchor::topRight).size(toastSize.x, toastSize.y);
    card.add<Image>(Theme::sprite("plain"))->color = Theme::ink;
    const Ref<ErrorElementUI> toast = card.add<ErrorElementUI>();
    toast->rectTransform = card;
    toast->border = card.image("frame_white").stretch();
    toast->message = card.text({}).stretch({36, 8, 32, 12}).textSize(31).align(Anchor::left);
    toast->white = Theme::paper;
    toast->red = rgb(0xf04a38);
    toast->green = rgb(0x6fc276);
    return toast;
}

} // namespace

Ref<ErrorControllerUI> buildToasts() {
    const Panel canvas = Panel::canvas("Toasts", overEverything);
    const Ref<ErrorControllerUI> controller = canvas.add<ErrorControllerUI>();
    controller->errorElementTemplate = buildToastTemplate();
    controller->container = canvas.box("Stack").stretch(28);
    controller->verticalSpacing = 10;
    controller->duration = 3.5f; // the server's messages run to two lines or more
    // Wake it last, when the template, container and timing are set.
    canvas.object()->wake();
    return controller;
}

} // namespace kestrava

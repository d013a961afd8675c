/*
 * Keeps a list of options with one chosen position, and builds a row for each option when the list
 * opens. act() opens or closes the list, a tapped row closes it and selects, and the arrow keys
 * step without opening. Rows live just while the list is open, and their order matches that of the
 * options.
 */
#include "platform/ui/dropdown.h"

#include "platform/input/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace kestrava {
namespace {

constexpr float screenMargin = 16;

} // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    // Open rows hold indices into the old options, so they go first.
    close();
    choices = std::move(options);
    selectSilently(position);
}

void Dropdown::select(int index) {
    const int before = position;
    selectSilently(index);
    if (position != before) changed.raise(position);
}

void Dropdown::selectSilently(int index) {
    // With three options, 5 becomes 2 and -1 becomes 0. With none the upper bound is -1, and the
    // outer max still gives 0.
    position = std::max(0, std::min(index, static_cast<int>(choices.size()) - 1));
    if (caption) caption->text = selectedText();
}

void Dropdown::close() {
    setActive(overlay, false);
    for (const Ref<SceneObject>& row : std::exchange(rows, {})) {
        row->setActive(false);
        row->destroy();
    }
}

bool Dropdown::onKey(Key key) {
    if (key != Key::Up && key != Key::Down) return TapControl::onKey(key);
    close();
    select(position + (key == Key::Down ? 1 : -1));
    return true;
}

void Dropdown::act() {
    if (choices.empty() || overlay->active()) return close();
    const Ref<ScrollView> view = list->object().getInTree<ScrollView>();
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
        const Ref<Toggle> row = copyOf(rowTemplate, view->content->object());
        row->object().getInTree<Text>()->text = choices[index];
        // Set silently and before the listener is added, so marking the chosen row does not count
        // as a tap.
        row->setOnSilently(index == position);
        row->changed.add(this, [this, index] {
            close();
            select(index);
        });
        row->object().setActive(true);
        rows.emplace_back(row->object());
    }
    overlay->setActive(true);

    // Laid out at full height first, to measure what the frame adds around the view. If 500 leaves
    // the view 480, the frame takes 20, and content 200 high asks for 220.
    list->size.y = tallestList;
    layOutNow(object());
    const float frameHeight = tallestList - view->object().get<Rect>()->extent().y;
    placeList(std::min(view->content->extent().y + frameHeight, tallestList));
    view->scrollTo({});
    ScrollView::reveal(*rows[position]);
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

// Below the control, unless there is too little room there and more above.
void Dropdown::placeList(float wantedHeight) {
    const Area control = object().get<Rect>()->screenArea();
    // Screen pixels become canvas units: an edge 300 pixels up at a scale of 2 leaves 150 - 16 =
    // 134.
    const float below = control.min.y / canvasScale() - screenMargin;
    const float above = (screenSize().y - control.max.y) / canvasScale() - screenMargin;
    const bool drops = below >= wantedHeight || below >= above;
    list->anchorMin.y = list->anchorMax.y = drops ? 0 : 1;
    list->pivot.y = drops ? 1 : 0;
    list->size.y = std::min(wantedHeight, drops ? below : above);
}

} // namespace kestrava

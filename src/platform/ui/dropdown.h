// Dropdown: shows the chosen option, and on a tap the list of all.
#pragma once

#include "platform/ui/button.h"

#include <string>

namespace kestrava {

class Rect;
class Text;

class Dropdown final : public TapControl {
public:
    Event<int> changed;

    Ref<Text> caption;
    Ref<SceneObject> overlay; // an inactive child with a Canvas, holding the list and whatever closes it
    Ref<Rect> list;           // holds a ScrollView
    Ref<Toggle> rowTemplate;  // inactive, in that view's content; on for the chosen option
    float tallestList = 500;

    const std::vector<std::string>& options() const { return choices; }
    // Keeps the chosen position if there still is one, and raises nothing.
    void setOptions(std::vector<std::string> options);

    int selected() const { return position; }
    std::string selectedText() const { return choices.empty() ? std::string() : choices[position]; }
    // Raises `changed` when the position is new.
    void select(int index);
    void selectSilently(int index);

    void close();
    bool onKey(Key key) override;

private:
    void act() override;
    void onDisable() override;
    void placeList(float wantedHeight);

    std::vector<std::string> choices;
    int position = 0;
    std::vector<Ref<SceneObject>> rows;
};

} // namespace kestrava

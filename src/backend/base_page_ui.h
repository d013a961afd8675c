// BasePageUI: a page that can be opened on top of others, in a history that lasts for the process. A page that has
// gone with its scene counts as absent from it.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class BasePageUI : public Component {
public:
    static Ref<BasePageUI> Current();
    static void GoBack();
    // Leaves the bottom page shown, as the only entry.
    static void GoHome();
    void Open();

    virtual void OnShow();
    virtual void OnHide();
    virtual void Reset() {}

private:
    static std::vector<Ref<BasePageUI>>& pageHistory();
};

// The moves through the history, for buttons.
class GoToAnyPageUI : public Component {
public:
    void GoHome() { BasePageUI::GoHome(); }
    void GoBack() { BasePageUI::GoBack(); }
    void GoToPage(Ref<BasePageUI> page) { page->Open(); }
};

} // namespace kestrava

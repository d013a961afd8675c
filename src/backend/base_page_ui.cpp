#include "backend/base_page_ui.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace kestrava {

std::vector<Ref<BasePageUI>>& BasePageUI::pageHistory() {
    auto& pages = lasting<std::vector<Ref<BasePageUI>>>();
    std::erase(pages, nullptr);
    return pages;
}

Ref<BasePageUI> BasePageUI::Current() {
    return pageHistory().empty() ? nullptr : pageHistory().back();
}

void BasePageUI::Open() {
    if (const Ref<BasePageUI> covered = Current()) covered->OnHide();
    pageHistory().emplace_back(this);
    OnShow();
}

void BasePageUI::GoBack() {
    if (!Current()) return Log::warning("Page History is empty");
    Current()->OnHide();
    pageHistory().pop_back();
    if (const Ref<BasePageUI> uncovered = Current()) uncovered->OnShow();
}

void BasePageUI::GoHome() {
    while (const Ref<BasePageUI> page = Current()) {
        pageHistory().pop_back();
        if (pageHistory().empty()) return page->Open();
        page->OnHide();
    }
}

void BasePageUI::OnShow() {
    object().setActive(true);
    Log::debug("{}: shown", object().name);
}

void BasePageUI::OnHide() {
    object().setActive(false);
    Log::debug("{}: hidden", object().name);
}

} // namespace kestrava

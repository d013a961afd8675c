#include "backend/form_page.h"

#include "backend/error_controller_ui.h"
#include "backend/validation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kestrava {

void FormPage::explain(const Failure& failure) {
    const HttpError* error = unanswered(failure);
    serverNote->object().setActive(error != nullptr);
    if (error) serverNote->text = error->what();
}

bool FormPage::passes(const FormValidator& form) {
    for (const auto& [field, result] : form.Results) {
        for (const std::string& message : result.ErrorMessage) showToast(message, ErrorColor::Red);
    }
    return form.IsValid();
}

void FormPage::await(Ticket ticket) {
    *awaited = std::move(ticket);
    submitButton->interactable = !*awaited;
    waitingSign->setActive(*awaited != nullptr);
}

} // namespace kestrava

// FormPage: what the sign-in pages do alike. A page has one request under way at most, and drops the answer when the
// player has left it by then.
#pragma once

#include "backend/api_operation.h"
#include "backend/base_page_ui.h"

namespace kestrava {

class Button;
class FormValidator;
class Text;

class FormPage : public BasePageUI {
public:
    // A toast only says that something went wrong. When the server gave no answer, the note stays up to say why.
    // Any other failure, or none, takes it down.
    void explain(const Failure& failure);

    Ref<Button> submitButton;
    Ref<SceneObject> waitingSign;
    Ref<Text> serverNote;

protected:
    // Shows a red toast for every rule broken.
    static bool passes(const FormValidator& form);

    template <class Operation, class Request>
    void send(Request request, std::function<void()> onSuccess) {
        if (*awaited) return;
        const auto operation = std::make_shared<Operation>(std::move(request));
        await(operation->takeTicket());
        const auto finish = [this, onSuccess](const Failure& failure) {
            await(nullptr);
            explain(failure);
            if (!failure) onSuccess();
        };
        operation->Execute([finish](const auto&) { finish(nullptr); }, finish);
    }

private:
    void onDisable() override { await(nullptr); }
    void await(Ticket ticket);

    Uncopied<Ticket> awaited;
};

} // namespace kestrava

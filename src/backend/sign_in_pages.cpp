/*
 * Handles the buttons of the sign-in canvas: a handler checks its fields, stops if passes refuses
 * the form, and otherwise sends an operation whose success callback leads on. Signing up leads to
 * EmailVerifyPage, which takes the address from SignUpPage both when it is enabled and when it
 * confirms. The email field over there must therefore keep its text until the code has been
 * accepted.
 */
#include "backend/sign_in_pages.h"

#include "backend/authorization_system.h"
#include "backend/error_controller_ui.h"
#include "backend/operations.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/utf8.h"

namespace kestrava {
namespace {

void validateCredentials(FormValidator& form, const TextField& email, const TextField& password) {
    form.ValidateField("email", email.text(), EmailValidator());
    form.ValidateField("password", password.text(), PasswordValidator());
}

void clear(std::initializer_list<Ref<TextField>> fields) {
    for (const Ref<TextField>& field : fields) field->setText({});
}

void replace(SceneObject& shown, SceneObject& next) {
    shown.setActive(false);
    next.setActive(true);
}

} // namespace

void SignInPage::onFirstFrame() {
    Open();
    authorizationSystem->resumeSession();
}

void SignInPage::OnSignInButtonClicked() {
    // The validator lives as long as the page, but results are stored by field name, so this press
    // overwrites those of the last one.
    validateCredentials(_formValidator, *emailInput, *passwordInput);
    if (!passes(_formValidator)) return;
    send<SignInOperation>(SignInRequest{emailInput->text(), passwordInput->text()}, [this] { OnSignInSuccess(); });
}

void SignInPage::OnSignInSuccess() {
    authorizationSystem->OnAuthorizationSuccess();
}

void SignInPage::OnRegisterButtonClicked() {
    replace(object(), signUpPage->object());
}

void SignInPage::OnForgotPasswordButtonClicked() {
    forgotPasswordPage->Open();
}

void SignInPage::Reset() {
    clear({emailInput, passwordInput});
}

void SignUpPage::OnSignUpButtonClicked() {
    // Tested before the other rules, so a mismatch shows this message alone.
    if (passwordInput->text() != confirmPasswordInput->text())
        return showToast("Passwords do not match", ErrorColor::Red);
    // A form of its own for each press, so it starts without results.
    FormValidator form;
    validateCredentials(form, *emailInput, *passwordInput);
    form.ValidateField("username", username->text(), NameValidator());
    if (!passes(form)) return;
    send<SignUpOperation>(SignUpRequest{Email(), passwordInput->text(), username->text()},
                          [this] { replace(object(), *emailVerifyPage); });
}

void SignUpPage::OnSignInButtonClicked() {
    replace(object(), *signInPage);
}

const std::string& SignUpPage::Email() const {
    return emailInput->text();
}

void SignUpPage::Reset() {
    clear({username, emailInput, passwordInput, confirmPasswordInput});
}

void EmailVerifyPage::onEnable() {
    addressText->text = signUpPage->Email();
    // Must be cleared on each opening, or the guard in OnContinueButtonClicked would block the
    // code of a second sign-up.
    _accepted = false;
    Reset(); // signing up again has sent a new code
    startRoutine(focusCode());
}

// The field takes the focus once it is running, which is after this page has been enabled.
Routine EmailVerifyPage::focusCode() {
    co_await nextFrame();
    token->focus();
}

bool EmailVerifyPage::codeIsComplete() const {
    // Counts characters, not bytes, and tests nothing but the length: six letters pass as well as
    // six digits, and the server decides.
    return decodeUtf8(token->text()).size() == codeLength;
}

void EmailVerifyPage::OnTokenChanged() {
    // Entering the sixth character submits the code without a press. Clearing the field sends
    // nothing, as an empty text is not complete.
    if (codeIsComplete()) OnContinueButtonClicked();
}

// A code goes once: a second press while it is under way, or any that reaches the page after the code was taken,
// sends nothing, as the server has spent that code and would only call it wrong.
void EmailVerifyPage::OnContinueButtonClicked() {
    if (_accepted || !object().activeInScene()) return;
    if (!codeIsComplete()) return showToast("Enter Code into verification field", ErrorColor::None);
    send<ConfirmEmailOperation>(ConfirmEmailRequest{signUpPage->Email(), token->text()}, [this] {
        // Set only on success, so a refused code can be corrected and sent again. It comes before
        // StartAuthorization, so the guard is already closed when that call changes what is shown.
        _accepted = true;
        showToast("Account activated successfully", ErrorColor::Green);
        authorizationSystem->StartAuthorization();
    });
}

void EmailVerifyPage::Reset() {
    clear({token});
}

void ForgotPasswordPage::OnContinueButtonClicked() {
    _formValidator.ValidateField("email", emailInput->text(), EmailValidator());
    if (!passes(_formValidator)) return;
    send<ForgotPasswordOperation>(ForgotPasswordRequest{emailInput->text()}, [] {
        showToast("OTP sent successfully! Check your email", ErrorColor::Green);
        // Undoes the Open in SignInPage::OnForgotPasswordButtonClicked.
        GoBack();
    });
}

void ForgotPasswordPage::Reset() {
    clear({emailInput});
}

} // namespace kestrava

// The four pages of the sign-in canvas. Only the forgot-password page goes through the page history; the others
// switch each other's objects.
#pragma once

#include "backend/form_page.h"
#include "backend/validation.h"

namespace kestrava {

class AuthorizationSystem;
class TextField;

class ForgotPasswordPage : public FormPage {
public:
    void OnContinueButtonClicked();
    void Reset() override;

    Ref<TextField> emailInput;

private:
    FormValidator _formValidator;
};

class SignUpPage : public FormPage {
public:
    void OnSignUpButtonClicked();
    void OnSignInButtonClicked();
    const std::string& Email() const;
    void Reset() override;

    Ref<SceneObject> signInPage;
    Ref<SceneObject> emailVerifyPage;
    Ref<TextField> username;
    Ref<TextField> emailInput;
    Ref<TextField> passwordInput;
    Ref<TextField> confirmPasswordInput;
};

class EmailVerifyPage : public FormPage {
public:
    static constexpr std::size_t codeLength = 6;

    void OnTokenChanged();
    void OnContinueButtonClicked();
    void Reset() override;

    Ref<AuthorizationSystem> authorizationSystem;
    Ref<SignUpPage> signUpPage;
    Ref<TextField> token;
    Ref<Text> addressText; // where the code went

private:
    void onEnable() override;
    // There is nothing else to do on this page.
    Routine focusCode();
    bool codeIsComplete() const;

    bool _accepted = false; // the code that this page was opened for is spent
};

// On its first frame it signs the player in with the stored tokens, or else asks for the pages to be shown.
class SignInPage : public FormPage {
public:
    void OnSignInButtonClicked();
    void OnRegisterButtonClicked();
    void OnForgotPasswordButtonClicked();
    void Reset() override;

    Ref<AuthorizationSystem> authorizationSystem;
    Ref<SignUpPage> signUpPage;
    Ref<ForgotPasswordPage> forgotPasswordPage;
    Ref<TextField> emailInput;
    Ref<TextField> passwordInput;

private:
    void onFirstFrame() override;
    void OnSignInSuccess();

    FormValidator _formValidator;
};

} // namespace kestrava

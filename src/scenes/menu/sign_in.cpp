// The sign-in canvas: its four pages, the way past them, and a clan page of its own.
#include "backend/api_config.h"
#include "backend/authorization_system.h"
#include "backend/form_helpers.h"
#include "backend/sign_in_pages.h"
#include "backend/waiting_signs.h"
#include "player/account_creator.h"
#include "player/account_switcher.h"
#include "player/clan_chooser.h"
#include "scenes/menu/menu_scene.h"

namespace kestrava {
namespace {

// The waiting notice takes this plus one, so it lies over the sign-in pages.
constexpr int overTheMenu = 50; // but under its popups
// With the gutter, these widths centre sheet and aside as one block. The sheet sits at -(660 + 60)
// / 2 = -360 and reaches from -790 to 70; the aside sits at (860 + 60) / 2 = 460 and reaches from
// 130 to 790. That leaves the 60 of the gutter between them.
constexpr float sheetWidth = 860;
constexpr float asideWidth = 660;
constexpr float gutter = 60;

// Hands the spinner back so that the caller can place, colour or hide it.
Panel addSpinner(const Panel& parent, float size) {
    const Panel spinner = parent.picture(vec2(size), Theme::sprite("spinner")).named("Spinner");
    spinner.add<Spinner>();
    return spinner;
}

// One page: a screen with a paper sheet left of the middle.
template <class Page>
class Form {
public:
    using Action = void (Page::*)();

    // `Page` is deduced from `submit`, so the handler a builder names also picks the component
    // that goes on the screen. A handler inherited from a base class would deduce the base. The
    // screen starts hidden, and whoever wants it first must activate it.
    Form(const Panel& forms, const std::string& title, Action submit, Ref<Text> serverNote)
        : screen(forms.screen(title + " page").hidden()),
          sheet(screen.sheet().width(sheetWidth).padding({68, 44, 68, 48}).spacing(14)),
          page(screen.add<Page>()),
          submit(submit) {
        sheet.at(Anchor::center, {-(asideWidth + gutter) / 2, 0}).title(title);
        // The same Text goes to all four pages, so what one of them writes there stands beside the
        // others too.
        page->serverNote = serverNote;
    }

    // Submitting the text in any field runs the same action as the page's button, so a page has
    // one way to send. The limit of 254 is a default that a caller may replace afterwards, as the
    // code field does.
    Panel field(const std::string& label, std::string placeholder = {}) const {
        const Panel input = sheet.field(label, std::move(placeholder));
        input.content()->add<ForceKeyboard>();
        input.get<TextField>()->setLimit(254);
        input.get<TextField>()->submitted.add(page, submit);
        return input;
    }

    Panel emailField() const { return field("Email", "name@example.com"); }

    // Starts masked, with the plain eye showing. The toggle passes on the opposite of its state:
    // revealed means password mode off. Keep the two looks in step with `setPassword(true)`, or
    // the first tap would show the wrong icon.
    Panel passwordField(const std::string& label) const {
        // The right padding is cut to 4 so that the eye's touch area can sit close to the edge.
        const Panel input = field(label).padding({24, 0, 4, 0});
        input.get<TextField>()->setPassword(true);
        const Ref<InputFieldTypeSwitcher> switcher = input.content()->add<InputFieldTypeSwitcher>();
        const Panel eye = input.box("Reveal").size(Theme::touchSize, Theme::touchSize);
        const Ref<Toggle> reveal = eye.add<Toggle>();
        reveal->offLook = eye.icon("eye").color(Theme::noteOn(Tone::Paper));
        reveal->onLook = eye.icon("eye_off").color(Theme::accentOn(Tone::Paper)).hidden();
        reveal->changed.add(switcher, [switcher](bool revealed) { switcher->SetPasswordMode(!revealed); });
        return input;
    }

    // Call this once for each page, after its fields, since parts are added to the sheet in the
    // order of the calls. It also fills the page's `submitButton` and `waitingSign`; the sign lies
    // inside the button and stays hidden until something shows it.
    void submitButton(std::string label) const {
        sheet.box("Air").height(4);
        const Panel button = sheet.button(std::move(label), Tone::Red).named("Submit").onClick(page, submit);
        page->submitButton = button;
        page->waitingSign = addSpinner(button, 56).at(Anchor::right, {-36, 0}).hidden();
    }

    // The order of these members matters: they are initialised as declared, and both `sheet` and
    // `page` are made from `screen`.
    const Panel screen;
    const Panel sheet;
    const Ref<Page> page;

private:
    Action submit;
};

// A server on this machine sends no mail.
void sayWhereCodesGo(const Panel& sheet, const std::string& otherwise) {
    const ApiConfig* config = ApiContext::Config();
    const char* local = "The server runs on this machine and sends no mail. Look for the code in the terminal that "
                        "started it, or in the server's outbox folder.";
    sheet.note(config && config->isLocal() ? local : otherwise).align(Anchor::center);
}

Ref<ForgotPasswordPage> buildForgotPasswordPage(const Panel& forms, Ref<Text> serverNote) {
    const Form form(forms, "Forgot password", &ForgotPasswordPage::OnContinueButtonClicked, serverNote);
    form.screen.backButton().onClick(form.screen.add<GoToAnyPageUI>(), &GoToAnyPageUI::GoBack);
    form.sheet.text("Ask for a reset code for your account.").align(Anchor::center).fitHeight(70);
    form.page->emailInput = form.emailField();
    sayWhereCodesGo(form.sheet, "The code goes to this address.");
    form.submitButton("Send code");
    return form.page;
}

Ref<SignUpPage> buildSignUpPage(const Panel& forms, Ref<Text> serverNote) {
    const Form form(forms, "Sign up", &SignUpPage::OnSignUpButtonClicked, serverNote);
    form.screen.backButton().onClick(form.page, &SignUpPage::OnSignInButtonClicked);
    form.page->username = form.field("Name", "What other players call you");
    form.page->emailInput = form.emailField();
    form.page->passwordInput = form.passwordField("Password");
    form.page->confirmPasswordInput = form.passwordField("Repeat password");
    form.sheet.note("Use a capital, a small letter, a digit and a symbol.").align(Anchor::center);
    form.submitButton("Create account");
    return form.page;
}

// The sign-up page must exist already: the back button reopens its object, and the two pages are
// given references to each other here.
Ref<EmailVerifyPage> buildEmailVerifyPage(const Panel& forms, Ref<SignUpPage> signUp, Ref<Text> serverNote) {
    const Form form(forms, "Verify email", &EmailVerifyPage::OnContinueButtonClicked, serverNote);
    form.screen.backButton().closes(form.screen).opens(signUp->object());
    form.sheet.text("Enter the six-character code for").align(Anchor::bottom).fitHeight(60);
    form.page->addressText = form.sheet.heading({}).textSize(36).align(Anchor::center).oneLine();
    form.page->token = form.field("Code");
    // Replaces the general limit of 254 that `field` has just set.
    form.page->token->setLimit(EmailVerifyPage::codeLength);
    form.page->token->changed.add(form.page, &EmailVerifyPage::OnTokenChanged);
    sayWhereCodesGo(form.sheet, "Look for it in your inbox. To get a new one, go back and sign up again.");
    form.submitButton("Continue");
    form.page->signUpPage = signUp;
    signUp->emailVerifyPage = form.screen;
    return form.page;
}

Ref<SignInPage> buildSignInPage(const Panel& forms, Ref<AuthorizationSystem> system, Ref<Text> serverNote) {
    const Form form(forms, "Sign in", &SignInPage::OnSignInButtonClicked, serverNote);
    system->backToGameButton = form.screen.backButton().onClick(system, &AuthorizationSystem::BackToGameButtonClicked);
    form.page->emailInput = form.emailField();
    form.page->passwordInput = form.passwordField("Password");
    form.submitButton("Sign in");
    form.sheet.link("Forgot password?").onClick(form.page, &SignInPage::OnForgotPasswordButtonClicked);
    form.sheet.rule();
    form.sheet.note("New to this server?").align(Anchor::center).fitHeight(50);
    form.sheet.button("Sign up").onClick(form.page, &SignInPage::OnRegisterButtonClicked);
    // Every form hides its screen when made, so this is the one page of the four that shows when
    // the canvas is enabled.
    form.screen.object()->setActive(true);
    return form.page;
}

// Beside every page: the title, and the way to play with no server. Gives the note on the server's silence.
Ref<Text> buildAside(const Panel& forms, Ref<AuthorizationSystem> system) {
    const Panel aside = forms.column(30).width(asideWidth).at(Anchor::center, {(sheetWidth + gutter) / 2, 0});
    aside.picture({asideWidth, 264}, Theme::sprite("logo"));
    const Panel sheet = aside.sheet(Tone::Ink).padding(56);
    sheet.heading("Play without a server").align(Anchor::center);
    system->offlineNote = sheet.text({}).align(Anchor::center);
    const Panel serverNote = sheet.text({}).font(Font::Bold).color(rgb(0xf0806e)).align(Anchor::center).hidden();
    sheet.button("Play offline", Tone::Red).onClick(system, &AuthorizationSystem::playOffline);
    system->menuButton = sheet.link("Main menu").onClick(system, &AuthorizationSystem::closePages);
    return serverNote;
}

// A canvas of its own at 50 + 1 = 51, so it covers the forms and the clan page alike. Escape does
// the same as the button: it stops waiting and plays offline.
Panel buildWaitingNotice(Ref<AuthorizationSystem> system) {
    const Panel canvas = Panel::canvas("Signing in", overTheMenu + 1).hidden();
    canvas.add<Group>();
    canvas.add<LateAppearance>();
    const Panel popup = canvas.popup("Signing in", 680, Tone::Ink).spacing(30);
    addSpinner(popup, 130).color(Theme::gold);
    popup.button("Play offline", Tone::Paper).shortcut(Key::Escape).onClick(system, &AuthorizationSystem::playOffline);
    return canvas;
}

// Copies the references the menu holds at this moment, so the menu's canvas, pages, account
// switcher and account form must be built before. The switcher gets the system in return, which
// makes the link two-way.
void connect(Ref<AuthorizationSystem> system, const MenuScene& menu) {
    system->mainCanvas = menu.canvas;
    system->avatarPage = menu.avatarPage;
    system->profilePage = menu.profilePage;
    system->accountSwitcher = menu.accountSwitcher;
    system->accounts = menu.accounts;
    system->armyController = menu.accountForm->armyController;
    // The system only announces that a local account is wanted; the menu's account form does the
    // creating.
    system->localAccountWanted.add(menu.accountForm, &AccountCreator::begin);
    menu.accountSwitcher->authorizationSystem = system;
}

} // namespace

// The order follows what each part needs: the aside gives the note, the sign-up page goes into the
// email page, and the cross links come once both ends exist. A link set earlier would copy an
// empty reference.
void buildSignIn(MenuScene& menu) {
    const Panel canvas = Panel::canvas("Sign-in canvas", overTheMenu);
    const Ref<AuthorizationSystem> system = canvas.add<AuthorizationSystem>();
    system->authorizationCanvas = canvas;
    // The whole canvas starts switched off, although the sign-in page within it is active.
    system->authorizationCanvas->setEnabled(false);
    canvas.add<TabNavigator>();

    const Panel forms = canvas.screen("Forms");
    forms.dim(0.3f);
    const Ref<Text> serverNote = buildAside(forms, system);
    system->forms = forms;
    system->signInPage = buildSignInPage(forms, system, serverNote);
    system->signUpPage = buildSignUpPage(forms, serverNote);
    system->emailVerifyPage = buildEmailVerifyPage(forms, system->signUpPage, serverNote);
    system->signInPage->forgotPasswordPage = buildForgotPasswordPage(forms, serverNote);
    system->signInPage->signUpPage = system->signUpPage;
    system->signUpPage->signInPage = system->signInPage->object();
    system->signInPage->authorizationSystem = system->emailVerifyPage->authorizationSystem = system;

    // The clan page is given the canvas and not `forms`, so it does not depend on the forms being
    // shown. Its back button cancels the set-up instead of returning to a page.
    system->clanChooser = buildClanPage(canvas);
    Panel(&system->clanChooser->object()).backButton().onClick(system, &AuthorizationSystem::cancelSetUp);
    system->waitingNotice = buildWaitingNotice(system);
    connect(system, menu);
}

} // namespace kestrava

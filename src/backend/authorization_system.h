// AuthorizationSystem: the controller of the sign-in pages in the main menu. After a sign-in, typed or silent, it
// brings the server's account onto this device (account_set_up.cpp). At any point the player can go on without it.
#pragma once

#include "platform/core/event.h"
#include "player/accounts.h"

namespace kestrava {

class ArmyController;
class AvatarListGenerator;
class Canvas;
class ClanChooser;
class EmailVerifyPage;
class SignInPage;
class SignUpPage;
class Text;

class AuthorizationSystem : public Component {
public:
    // When the menu opens: signs in with the stored tokens, or else shows the pages. It leaves a player alone whose
    // account is only local, or who has chosen to play offline since the game was launched.
    void resumeSession();
    // Shows the sign-in page, with every form emptied.
    void StartAuthorization();
    void BackToGameButtonClicked();
    void OnAuthorizationSuccess();
    void ResetAllFields();

    // Back to the current account without asking the server; with no account, on to the local account form.
    void playOffline();
    // Also ends whatever is under way.
    void closePages();
    // Ends the set-up early and shows the sign-in page as it was left.
    void cancelSetUp();

    Ref<Canvas> mainCanvas; // switched off while the other is on
    Ref<Canvas> authorizationCanvas;
    Ref<SignInPage> signInPage;
    Ref<SignUpPage> signUpPage;
    Ref<SceneObject> backToGameButton;
    Ref<EmailVerifyPage> emailVerifyPage;
    Ref<ClanChooser> clanChooser;
    Ref<AvatarListGenerator> avatarPage;
    Ref<SceneObject> profilePage;
    Ref<AccountSwitcher> accountSwitcher;
    Ref<Accounts> accounts;
    Ref<ArmyController> armyController;

    Ref<SceneObject> forms;         // the pages and what stands beside them; the clan page takes their place
    Ref<SceneObject> waitingNotice; // blocks the menu while the server is asked
    Ref<Text> offlineNote;          // says where playOffline() leads
    Ref<SceneObject> menuButton;    // the way out while there is no game to go back to
    Event<> localAccountWanted;

private:
    // What a set-up overwrites in PlayerData before it is sure to finish.
    struct Identity {
        std::string name;
        std::string email;
        int id = 0;
        int colorIndex = -1;
    };

    void onDestroy() override { restorePlayer(); }

    void showPages();
    void run(Routine routine);
    void stopWaiting();
    Routine refreshTokens(std::function<void()> onSuccess, std::function<void()> onFailure);

    Routine SaveAccountDelay();
    Routine settleClan();
    Routine askForClan();
    Routine createAccount();
    void returnTo(const AccountPtr& account);
    void enterGame();
    void restorePlayer();

    RoutineHandle underWay;
    std::optional<Identity> playerBefore; // held while the set-up may still end early
    static inline bool choseOffline = false;
    static const bool forgotten; // with the world
};

} // namespace kestrava

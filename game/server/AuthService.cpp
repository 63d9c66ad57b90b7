/*
 * Signs the player in and out through the account service and announces the outcome on two relays.
 * The services answer through callbacks, which become awaitable by passing a `Future`'s setter and
 * awaiting its `Get`. A successful sign-in ends in `Adopt`, the one place that fills `user`. That
 * is this module's own record, apart from the service's current account, which `signedIn` and
 * `isGuest` ask about. The games sign-in authenticates, gets a code, tries to link, and if that
 * fails signs in with a second code.
 */
#include "game/server/AuthService.h"

#include <optional>
#include <stdexcept>

#include "framework/services/analytics/AppPlatformImpl.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "platform/scene/Future.h"
#include "platform/services/accounts/AccountService.h"
#include "platform/services/games/GamesService.h"

namespace AuthService {
namespace {

using namespace Engine;
using MaybeAccount = std::optional<UserAccount>;

constexpr const char* LAST_USER_KEY = "__LAST_USER_ID";

// Empty until the first `Adopt`, and again after a deletion or a games sign-in that yields no
// account.
MaybeAccount user;
Tavrin::Relays::Relay<bool, const std::string&> signedInRelay;
Tavrin::Relays::Relay<> signedOutRelay;

void Adopt(UserAccount account) {
    user = std::move(account);
    Tavrin::EncryptedPlayerPrefs::SetString(LAST_USER_KEY, user->id);
    // Dispatched last, so that listeners asking for `playerId` or the saved id get the new
    // account's.
    signedInRelay.Dispatch(true, "");
}

Async<bool> Authenticate() {
    const Future<bool> succeeded;
    GamesService::current().Authenticate(succeeded.setter());
    co_return co_await succeeded.Get();
}

Async<std::string> RequestAccessCode(bool forceRefresh) {
    const Future<std::string> code;
    GamesService::current().RequestServerAccessCode(forceRefresh, code.setter());
    co_return co_await code.Get();
}

/// Links or signs in with the credential that the code stands for.
Async<MaybeAccount> Present(std::string accessCode,
                            void (AccountService::*use)(AccountCredential, AccountService::OnAccount)) {
    const Future<MaybeAccount> account;
    (AccountService::current().*use)({accessCode}, account.setter());
    co_return co_await account.Get();
}

/// A question that cannot be asked, or that goes away unanswered, counts as declined.
Async<bool> AgreesToChangeAccount() {
    const auto navigation = Tavrin::UINavigationController::instance();
    if (!navigation) co_return false;
    const Ref<Tavrin::UIPanelController> panel = navigation->PushPanel("warn_account");
    // Null both when no panel came up and when the panel is not an `IAccountChoice`.
    auto* question = dynamic_cast<IAccountChoice*>(panel.get());
    if (!question) co_return false;
    const Future<bool> answer;
    question->Init(answer.setter());
    while (panel && !answer.ready()) co_await NextFrame();
    // Ends the wait for a panel that went away unanswered, as the await below would otherwise
    // never finish. After a real answer this relies on `Set` keeping the first value.
    answer.Set(false);
    co_return co_await answer.Get();
}

} // namespace

Tavrin::Relays::IRelayLink<bool, const std::string&>& onSignedIn() {
    return signedInRelay.link();
}

Tavrin::Relays::IRelayLink<>& onSignedOut() {
    return signedOutRelay.link();
}

bool signedIn() {
    return AccountService::current().currentAccount().has_value();
}

bool isGuest() {
    const MaybeAccount account = AccountService::current().currentAccount();
    // Having no account at all does not count as being a guest.
    return account && account->isAnonymous;
}

std::string playerId() {
    return user ? user->id : "";
}

std::string playerName() {
    if (!user) return "";
    // The last provider other than the service's own decides: "Ann" followed by "Bo" gives "Bo".
    // If that leaves the name empty, the account's display name is used, and then its id.
    std::string name;
    for (const UserAccount::Provider& provider : user->providers)
        if (provider.id != AccountService::OWN_PROVIDER) name = provider.displayName;
    if (name.empty()) name = user->displayName;
    return name.empty() ? user->id : name;
}

std::string lastPlayerId() {
    const std::string stored = Tavrin::EncryptedPlayerPrefs::GetString(LAST_USER_KEY, "");
    // Falls back on the account in memory when nothing is saved.
    return stored.empty() ? playerId() : stored;
}

std::string storedPlayerId() {
    return Tavrin::EncryptedPlayerPrefs::HasKey(LAST_USER_KEY) ? Tavrin::EncryptedPlayerPrefs::GetString(LAST_USER_KEY)
                                                               : "";
}

Routine Init() {
    while (!Tavrin::AppPlatformImpl::isFinishedCheckAndFixDependenciesAsync()) co_await NextFrame();
    isInitialized = true;
}

Routine SignIn() {
    // An account that the service still holds is taken over without a request, so a returning
    // player does not become a new guest.
    if (const MaybeAccount account = AccountService::current().currentAccount())
        Adopt(*account);
    else
        co_await SignInGuest();
}

Routine SignInGuest() {
    const Future<MaybeAccount> answer;
    AccountService::current().SignInAnonymously(answer.setter());
    const MaybeAccount account = co_await answer.Get();
    // Thrown before `Adopt`, so that `user` and the saved id stay as they were.
    if (!account) throw std::runtime_error("The account service refused the guest sign-in");
    Adopt(*account);
}

Routine SignInDeviceGameService(bool checkExistAccount, Action onCanceled) {
    return SignInGooglePlayGames(checkExistAccount, std::move(onCanceled));
}

Routine SignInGooglePlayGames(bool checkExistAccount, Action onCanceled) {
    const bool authenticated = co_await Authenticate();
    // This failure and the next come before the linking, so neither changes `user`.
    if (!authenticated) throw std::runtime_error("Failed to Authenticate Google play games");
    std::string code = co_await RequestAccessCode(false);
    if (code.empty()) throw std::runtime_error("Failed to retrieve Google play games authorization code");

    MaybeAccount account = co_await Present(code, &AccountService::Link);
    // Without `checkExistAccount` a failed link goes straight on to the sign-in below, and nobody
    // is asked.
    if (!account && checkExistAccount) {
        const bool agrees = co_await AgreesToChangeAccount();
        if (!agrees) {
            onCanceled();
            // Listeners hear of the refusal as a sign-in that failed, while `user` keeps the
            // former account.
            signedInRelay.Dispatch(false, "");
            co_return;
        }
    }
    if (!account) {
        // The linking has used up the first code.
        code = co_await RequestAccessCode(true);
        account = co_await Present(code, &AccountService::SignIn);
    }

    if (account) {
        Adopt(*account);
    } else {
        // Nothing is thrown here: the empty `playerId` and the false dispatch are what tell the
        // caller.
        user.reset();
        signedInRelay.Dispatch(false, "");
    }
}

Routine SignOut() {
    if (user) AccountService::current().SignOut();
    // Sent even when there was no account to leave, so listeners can count on it after each call.
    signedOutRelay.Dispatch();
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

Routine DeleteAccount() {
    if (user) {
        const Future<bool> answer;
        AccountService::current().Delete(user->id, answer.setter());
        const bool deleted = co_await answer.Get();
        // Leaves before the reset and the dispatch: after a failed deletion the player is still
        // known and no sign-out is announced.
        if (!deleted) throw std::runtime_error("The account service did not delete the account");
        user.reset();
    }
    signedOutRelay.Dispatch();
}

} // namespace AuthService

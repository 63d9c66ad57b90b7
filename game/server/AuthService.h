#pragma once

#include <string>

#include "framework/runtime/relays/Relay.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Async.h"

/// What the panel "warn_account" must be: it asks whether to leave this account for the games profile's own.
class IAccountChoice {
public:
    virtual void Init(Engine::Delegate<void(bool change)> onSelect) = 0;

protected:
    ~IAccountChoice() = default;
};

/// Gives the player a guest account or one tied to the games service, and tells the game who is playing.
/// The operations need `Init` first. They wait without a time limit, and a failure is thrown to whoever awaits them.
namespace AuthService {

inline bool isInitialized = false;

/// With whether it succeeded, and an error text.
Tavrin::Relays::IRelayLink<bool, const std::string&>& onSignedIn();
Tavrin::Relays::IRelayLink<>& onSignedOut();

/// These two ask the account service about its current account.
bool signedIn();
bool isGuest();
/// These two describe the account of the last sign-in, and are empty without one.
std::string playerId();
std::string playerName();
/// The id of the last sign-in on this device, in whichever launch.
std::string lastPlayerId();
/// The id of the last sign-in of an earlier launch, as saved; empty when none was, and nothing is written.
std::string storedPlayerId();

Engine::Routine Init();
/// Takes the service's current account, or else makes a guest's.
Engine::Routine SignIn();
Engine::Routine SignInGuest();
/// Ties the current account to the player's games profile. If that cannot be done it changes to the profile's own
/// account, with `checkExistAccount` only once the player has agreed. Only the games service's failures are thrown:
/// for the outcome, test `playerId` or listen to `onSignedIn`.
Engine::Routine SignInDeviceGameService(bool checkExistAccount, Engine::Action onCanceled = nullptr);
Engine::Routine SignInGooglePlayGames(bool checkExistAccount, Engine::Action onCanceled = nullptr);
Engine::Routine SignOut();
Engine::Routine DeleteAccount();

} // namespace AuthService

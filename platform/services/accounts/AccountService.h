#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/services/Service.h"

namespace Engine {

struct UserAccount {
    /// One of the services that vouch for an account.
    struct Provider {
        std::string id;
        std::string displayName;
    };

    /// Whoever knows it can play as this account, so only its owner may see it.
    std::string id;
    std::string displayName;
    bool isAnonymous = true;
    std::vector<Provider> providers;
};

/// Proof of who is playing, made from the games service's one-time access code.
struct AccountCredential {
    std::string accessCode;
};

/// The service that gives each player an account. Answers come on the main thread.
class AccountService : public Service<AccountService> {
public:
    /// The provider id under which the service lists itself.
    static constexpr const char* OWN_PROVIDER = "accounts";
    /// None on failure, which leaves the current account as it was.
    using OnAccount = Delegate<void(std::optional<UserAccount>)>;

    static std::unique_ptr<AccountService> MakeStandIn();

    /// It lasts from one launch to the next.
    virtual std::optional<UserAccount> currentAccount() const = 0;

    /// Keeps the current account if that is anonymous already.
    virtual void SignInAnonymously(OnAccount onDone) = 0;
    /// Ties the current account to a games profile. Fails when either is tied to another.
    virtual void Link(AccountCredential credential, OnAccount onDone) = 0;
    /// Changes to the games profile's account, which is made when it has none.
    virtual void SignIn(AccountCredential credential, OnAccount onDone) = 0;
    virtual void SignOut() = 0;
    virtual void Delete(std::string accountId, Delegate<void(bool)> onDone) = 0;
};

} // namespace Engine

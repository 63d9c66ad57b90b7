#pragma once

#include "platform/services/Responder.h"
#include "platform/services/accounts/AccountService.h"

namespace Engine {

/// Stands in for an account service with accounts that live in the preferences.
class LocalAccountService : public AccountService {
public:
    std::optional<UserAccount> currentAccount() const override;

    void SignInAnonymously(OnAccount onDone) override;
    void Link(AccountCredential credential, OnAccount onDone) override;
    void SignIn(AccountCredential credential, OnAccount onDone) override;
    void SignOut() override;
    void Delete(std::string accountId, Delegate<void(bool)> onDone) override;

    Responder requests;

private:
    /// Answers later with the current account, provided that `change` succeeds.
    void Request(Delegate<bool()> change, OnAccount onDone);
};

} // namespace Engine

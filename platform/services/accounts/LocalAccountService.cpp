/*
 * Keeps the player's accounts in one stored JSON record and changes them on request. Each
 * operation builds its own `AccountBook`, which reads the whole record, and a change writes it
 * back whole, so nothing is cached between calls. Sign-in and linking hand a change function to
 * `Request`, which runs it when the answer arrives and then reports the account as it is stored by
 * then. Sign-out alone takes effect at once.
 */
#include "platform/services/accounts/LocalAccountService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/games/GamesService.h"

namespace Engine {
namespace {

constexpr const char* ACCOUNTS_KEY = "_LOCAL_ACCOUNTS";
constexpr const char* GAMES_PROVIDER = "games";

struct LocalAccount {
    std::string id;
    std::string name;
    /// Both empty for a guest.
    std::string profileId;
    std::string profileName;
    bool isCurrent = false;
};

// A missing field, or one that is not text, reads as empty, so an incomplete entry still loads.
// Without a `profileId` it counts as a guest.
std::string StoredText(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

/// The stored accounts, for the length of one operation.
class AccountBook {
public:
    AccountBook() {
        const Json record = StoredRecord::Read(ACCOUNTS_KEY, StoredRecord::Copies::Three);
        // Only the presence of "current" counts, not its value, which is why `Save` leaves the
        // field out for the other accounts.
        for (const auto& [id, entry] : record.items())
            accounts.push_back({id, StoredText(entry, "name"), StoredText(entry, "profileId"),
                                StoredText(entry, "profileName"), entry.contains("current")});
    }

    void Save() const {
        Json record = Json::object();
        for (const LocalAccount& account : accounts) {
            Json& entry = record[account.id];
            entry = {{"name", account.name}, {"profileId", account.profileId}, {"profileName", account.profileName}};
            if (account.isCurrent) entry["current"] = true;
        }
        StoredRecord::Write(ACCOUNTS_KEY, record, StoredRecord::Copies::Three);
    }

    LocalAccount* current() { return Find(&LocalAccount::isCurrent, true); }
    LocalAccount* OwnerOf(const UserProfile& profile) { return Find(&LocalAccount::profileId, profile.id); }

    // The profile fields stay empty, so the new account is a guest. It is not stored until one of
    // the `Select` methods saves the book.
    LocalAccount& Add() {
        accounts.push_back({StoredRecord::NewId(), "Guest " + std::to_string(Random::Range(1000, 10000))});
        return accounts.back();
    }

    /// Makes `chosen` current, or nobody, and saves.
    void Select(const LocalAccount* chosen) {
        // Compares addresses, not ids, so `chosen` must point into this book's `accounts`. A
        // pointer to a copy would leave nobody current.
        for (LocalAccount& account : accounts) account.isCurrent = &account == chosen;
        Save();
    }

    void SelectWithProfile(LocalAccount& account, const UserProfile& profile) {
        account.profileId = profile.id;
        account.profileName = profile.userName;
        Select(&account);
    }

    // Removing the current account leaves nobody current, as no other takes its place. An unknown
    // id changes nothing and answers false.
    bool Remove(const std::string& id) {
        const bool removed = std::erase_if(accounts, [&](const LocalAccount& account) { return account.id == id; }) > 0;
        Save();
        return removed;
    }

private:
    // Answers the first match, or null. The pointer leads into `accounts`, so it must not be used
    // after a later `Add` or `Remove`, nor after the book is gone.
    template <class T>
    LocalAccount* Find(T LocalAccount::*field, const T& value) {
        const auto found = std::ranges::find(accounts, value, field);
        return found == accounts.end() ? nullptr : &*found;
    }

    std::vector<LocalAccount> accounts;
};

// A current guest is kept. When the current account has a profile, a new guest is added beside it,
// and the old account stays in the book to be found again by its profile.
bool BecomeGuest() {
    AccountBook book;
    if (!book.current() || !book.current()->profileId.empty()) book.Select(&book.Add());
    return true;
}

bool LinkToProfile(const AccountCredential& credential) {
    const std::optional<UserProfile> profile = GamesService::current().RedeemServerAccessCode(credential.accessCode);
    AccountBook book;
    LocalAccount* account = book.current();
    if (!profile || !account) return false;
    // Linking again to the account's own profile passes and refreshes the stored user name. For
    // another profile, the account must be a guest and the profile unowned: an account tied to A
    // is refused B even when B is free.
    if (account->profileId != profile->id && (book.OwnerOf(*profile) || !account->profileId.empty())) return false;
    book.SelectWithProfile(*account, *profile);
    return true;
}

// The code is redeemed before the book is opened, so a refused code leaves the current account as
// it was. The account that was current before stays in the book.
bool ChangeToProfile(const AccountCredential& credential) {
    const std::optional<UserProfile> profile = GamesService::current().RedeemServerAccessCode(credential.accessCode);
    if (!profile) return false;
    AccountBook book;
    LocalAccount* owner = book.OwnerOf(*profile);
    book.SelectWithProfile(owner ? *owner : book.Add(), *profile);
    return true;
}

} // namespace

std::unique_ptr<AccountService> AccountService::MakeStandIn() {
    return std::make_unique<LocalAccountService>();
}

std::optional<UserAccount> LocalAccountService::currentAccount() const {
    AccountBook book;
    const LocalAccount* stored = book.current();
    if (!stored) return std::nullopt;
    // The service's own provider comes first, for guests too; the games provider follows only when
    // a profile is tied.
    UserAccount account{stored->id, stored->name, stored->profileId.empty(), {{OWN_PROVIDER, stored->name}}};
    if (!account.isAnonymous) account.providers.push_back({GAMES_PROVIDER, stored->profileName});
    return account;
}

void LocalAccountService::SignInAnonymously(OnAccount onDone) {
    Request(BecomeGuest, std::move(onDone));
}

void LocalAccountService::Link(AccountCredential credential, OnAccount onDone) {
    Request([credential] { return LinkToProfile(credential); }, std::move(onDone));
}

void LocalAccountService::SignIn(AccountCredential credential, OnAccount onDone) {
    Request([credential] { return ChangeToProfile(credential); }, std::move(onDone));
}

void LocalAccountService::SignOut() {
    // Only the current mark goes; the accounts themselves stay in the record.
    AccountBook().Select(nullptr);
}

void LocalAccountService::Delete(std::string accountId, Delegate<void(bool)> onDone) {
    // A failed request stops at `&&`, before the book is even read.
    requests.Reply([accountId, onDone](bool succeeded) { onDone(succeeded && AccountBook().Remove(accountId)); });
}

void LocalAccountService::Request(Delegate<bool()> change, OnAccount onDone) {
    // `change` must run before `currentAccount`, which reads the record afresh and so sees what
    // was just saved.
    requests.Reply({this, [this, change, onDone](bool succeeded) {
                        onDone(succeeded && change() ? currentAccount() : std::nullopt);
                    }});
}

} // namespace Engine

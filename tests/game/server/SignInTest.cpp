#include "app/ComponentTypes.h"
#include "framework/services/analytics/AppPlatformImpl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/server/AuthService.h"
#include "game/server/DRUV.h"
#include "platform/assets/Types.h"
#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/io/Url.h"
#include "platform/scene/Application.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/accounts/LocalAccountService.h"
#include "platform/services/games/LocalGamesService.h"
#include "tests/game/server/ClientTest.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;
using Mode = Responder::Mode;

namespace {

/// Answers as the test has decided, or goes away without an answer.
struct ScriptedChoice : Tavrin::UIPanelController, IAccountChoice {
    // Static because the scene creates the panel from its template, so the test has no instance to
    // set. An empty value means the player closes the panel without choosing.
    static inline std::optional<bool> answer;
    static inline int timesAsked = 0;

    void Init(Delegate<void(bool)> onSelect) override {
        ++timesAsked;
        // The answer has to go out before the panel closes. With no answer, onSelect is not called
        // at all and closing is the only sign the caller gets.
        if (answer) onSelect(*answer);
        Close(true);
    }
};

// The target stays unset while the work runs, becomes the empty text when it ends well, and holds
// the message when it throws. It must outlive the routine, which writes through the pointer at the
// very end.
Routine NoteFailure(Routine work, std::optional<std::string>* failure) {
    try {
        co_await work;
        *failure = "";
    } catch (const std::exception& error) {
        *failure = error.what();
    }
}

class SignIn : public ClientTest {
protected:
    SignIn() {
        Tavrin::AppPlatformImpl::InitOnly();
        // Init is run to its end before the listener is added, so notices holds only what the test
        // itself causes.
        Finish(AuthService::Init());
        AuthService::onSignedIn().AddListener([this](bool success, const std::string&) { notices.push_back(success); });
    }

    /// Answers what it threw, or the empty text.
    static std::string Finish(Routine work) {
        // Lives on this stack frame, which is sound because the frames are pumped here until the
        // routine has written to it. If it were still unset, value() would throw instead of
        // passing for success.
        std::optional<std::string> failure;
        Routines::Start(NoteFailure(std::move(work), &failure));
        Frames::RunUntil([&] { return failure.has_value(); });
        return failure.value();
    }

    // These initialisers run before the constructor's body, so both services are in place when
    // AuthService::Init starts.
    LocalAccountService& accounts = AccountService::Install<LocalAccountService>();
    LocalGamesService& games = GamesService::Install<LocalGamesService>();
    std::vector<bool> notices;
};

// Keeps the address in a static, since Application owns the host once it is set, and reports
// success for any address that is not empty.
struct RecordingHost : Application::Host {
    static inline std::string opened;
    bool OpenUrl(const std::string& url) override { return !(opened = url).empty(); }
};

class DeepLink : public SignIn {
protected:
    DeepLink() {
        Application::SetHost(std::make_unique<RecordingHost>());
        // A known token lets the tests spell out the whole address they expect.
        GameService::token = "T0K";
    }

    /// What is opened for a link with that callback.
    static std::string HandOff(const std::string& callback) {
        // Cleared first, so that a refused link answers the empty text and not the address opened
        // by the call before.
        RecordingHost::opened.clear();
        // Escaping keeps the callback's own ? and & inside the one parameter; otherwise they would
        // be read as parts of the outer link.
        Application::ReceiveLink("slinkwell://open?wallet=w1&callback=" + Url::Escape(callback));
        DRUV::Redirect();
        EXPECT_EQ(DRUV::canRedirect(), !RecordingHost::opened.empty()) << callback;
        return RecordingHost::opened;
    }
};

} // namespace

TEST_F(SignIn, AGuestKeepsOneAccountAndAFailureChangesNothing) {
    // With no account stored yet, sign-in depends on the service, so its failure is thrown and no
    // notice is sent.
    accounts.requests.SetMode(Mode::Fail);
    EXPECT_NE(Finish(AuthService::SignIn()), "");
    EXPECT_FALSE(AuthService::signedIn());
    EXPECT_TRUE(notices.empty());

    accounts.requests.SetMode(Mode::Succeed);
    EXPECT_EQ(Finish(AuthService::SignIn()), "");
    const std::string id = AuthService::playerId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(AuthService::isGuest());
    EXPECT_TRUE(AuthService::playerName().starts_with("Guest "));
    Finish(AuthService::SignInGuest());

    // As at the next launch, when the service need not answer.
    AccountService::Install<LocalAccountService>().requests.SetMode(Mode::Stall);
    // Finish can return only if sign-in does not wait for the stalled service, so the id has to
    // come from what was stored.
    Finish(AuthService::SignIn());
    EXPECT_EQ(AuthService::playerId(), id);
    EXPECT_EQ(AuthService::lastPlayerId(), id);
    // One notice each for SignIn, SignInGuest and the second SignIn; the failed attempt added
    // none.
    EXPECT_EQ(notices, (std::vector{true, true, true}));
}

TEST_F(SignIn, TheAccountAndTheProfileOutliveAnyTwoOfTheirFiles) {
    const TempFolder folder;
    Paths::SetData(folder.path());
    const fs::path preferences = folder.path() / "preferences.db", services = folder.path() / "services.db",
                   kept = folder.path() / "services.record";
    // Only the two databases are opened by name. The third file, services.record, appears beside
    // them as a result.
    const auto open = [&] {
        Preferences::Open(preferences);
        StoredRecord::Open(services);
        // As at the next launch, whose stand-ins know only what was stored.
        AccountService::Install<LocalAccountService>();
        GamesService::Install<LocalGamesService>();
    };
    const auto close = [] {
        StoredRecord::Close();
        Preferences::Close();
    };
    open();
    Finish(AuthService::SignIn());
    close();
    // An image from the time when the player was still a guest. It is readable but out of date,
    // which makes it the "behind" file in the cases below.
    const std::string beforeLinking = Files::Read(services).value();
    open();
    Finish(AuthService::SignInDeviceGameService(true));
    const std::string id = AuthService::playerId(), name = AuthService::playerName();
    close();
    // Read only after close, when the files are no longer in use. The order is the one in which
    // the loop below writes them back.
    const std::string linked[] = {Files::Read(preferences).value(), Files::Read(services).value(),
                                  Files::Read(kept).value()};
    // Text overwrites the file, the empty text leaves it with no content, and no value deletes it.
    const auto spoil = [&](const fs::path& file, const std::optional<std::string>& bytes) {
        if (bytes)
            folder.Write(file.filename(), *bytes);
        else
            fs::remove(file);
    };
    const auto signsInAsBefore = [&](const std::string& damage) {
        open();
        // The plain sign-in must already find a linked account from the files alone. The profile
        // sign-in after it must lead to the same id, which shows that the profile's link survived
        // too.
        Finish(AuthService::SignIn());
        EXPECT_FALSE(AuthService::isGuest()) << damage;
        Finish(AuthService::SignInDeviceGameService(true));
        EXPECT_EQ(AuthService::playerId(), id) << damage;
        EXPECT_EQ(AuthService::playerName(), name) << damage;
        close();
    };

    using Damage = std::vector<std::pair<fs::path, std::optional<std::string>>>;
    // Each case harms at most two of the three files, so one good copy is left. A file that is
    // behind counts as harmed: being readable must not let it win over a newer copy and turn the
    // player back into a guest.
    const std::pair<const char*, Damage> cases[] = {
        {"the preferences damaged", {{preferences, "damaged"}}},
        {"the services' file damaged", {{services, "damaged"}}},
        {"the services' file behind", {{services, beforeLinking}}},
        {"the kept copy damaged", {{kept, "damaged"}}},
        {"both databases damaged", {{preferences, "damaged"}, {services, "damaged"}}},
        {"both databases emptied", {{preferences, ""}, {services, ""}}},
        {"both databases missing", {{preferences, std::nullopt}, {services, std::nullopt}}},
        {"the kept copy missing and the services' file behind", {{kept, std::nullopt}, {services, beforeLinking}}},
        {"the kept copy and the preferences missing", {{kept, std::nullopt}, {preferences, std::nullopt}}},
    };
    for (const auto& [damage, files] : cases) {
        for (const auto& [file, bytes] : files) spoil(file, bytes);
        signsInAsBefore(damage);
        // All three are put back, since a start may have rewritten even the files that the case
        // left alone. Each case thus begins from the same linked state.
        folder.Write("preferences.db", linked[0]);
        folder.Write("services.db", linked[1]);
        folder.Write("services.record", linked[2]);
    }
    // The unreadable copy was set aside under another name instead of being overwritten. It is
    // still there because the loop restores only the three usual names.
    EXPECT_EQ(Files::Read(folder.path() / "services.record.damaged"), "damaged");

    // A folder from before the third copy: the next start makes it, and it then stands in for the other two.
    fs::remove(kept);
    // Opening is enough to make the copy again; no sign-in is needed in between.
    open();
    EXPECT_TRUE(AccountService::current().currentAccount().has_value());
    close();
    for (const fs::path& file : {preferences, services}) fs::remove(file);
    signsInAsBefore("both databases missing, in a folder from before");
}

TEST_F(SignIn, LinkingKeepsTheGuestsProgressAndTakesTheProfilesName) {
    Finish(AuthService::SignIn());
    const std::string id = AuthService::playerId();
    // A failing games service throws and leaves the guest as it was, without a notice.
    games.signIns.SetMode(Mode::Fail);
    EXPECT_NE(Finish(AuthService::SignInDeviceGameService(true)), "");
    EXPECT_TRUE(AuthService::isGuest());

    games.signIns.SetMode(Mode::Succeed);
    EXPECT_EQ(Finish(AuthService::SignInDeviceGameService(true)), "");
    EXPECT_EQ(AuthService::playerId(), id);
    EXPECT_FALSE(AuthService::isGuest());
    EXPECT_EQ(AuthService::playerName(), games.localUser().userName);

    accounts.requests.SetMode(Mode::Fail);
    // Here the account request fails, which ends differently: nothing is thrown, the player id
    // becomes empty and a false notice is sent.
    EXPECT_EQ(Finish(AuthService::SignInDeviceGameService(false)), "");
    EXPECT_EQ(AuthService::playerId(), "");
    EXPECT_EQ(notices, (std::vector{true, true, false}));
}

TEST_F(SignIn, AProfileWithItsOwnAccountIsTakenOnlyWhenThePlayerAgrees) {
    const AssetOverlay assets{
        {"scenes/Home.json", R"({"children": [{"base": "Kit/Navigation", "children": [{"ScriptedChoice": {}}]}]})"},
        {"settings/PanelTemplates.json", R"({"templates": [{"name": "warn_account", "template": "Choice"}]})"},
        {"templates/Choice.json", R"({"ScriptedChoice": {}})"}};
    // The types must be registered before the scene loads, because its JSON refers to
    // ScriptedChoice by name.
    RegisterComponentTypes();
    Types::Register<ScriptedChoice>();
    Scene::Load("Home");
    Frames::Run(2);

    // Sets up the conflict: the profile gets an account of its own, and after signing out the
    // guest gets a different one.
    Finish(AuthService::SignInDeviceGameService(false));
    const std::string linked = AuthService::playerId();
    Finish(AuthService::SignOut());
    Finish(AuthService::SignIn());
    const std::string guest = AuthService::playerId();
    ASSERT_NE(guest, linked);

    int cancellations = 0;
    // Agreement comes last because it moves the player to the linked account. Refusing and closing
    // without an answer both keep the guest and call the cancel handler, which makes two
    // cancellations for three questions.
    for (auto answer : {std::optional(false), std::optional<bool>(), std::optional(true)}) {
        ScriptedChoice::answer = answer;
        Finish(AuthService::SignInDeviceGameService(true, [&] { ++cancellations; }));
        EXPECT_EQ(AuthService::playerId(), answer == true ? linked : guest);
        EXPECT_EQ(notices.back(), answer == true);
    }
    EXPECT_EQ(ScriptedChoice::timesAsked, 3);
    EXPECT_EQ(cancellations, 2);
}

TEST_F(SignIn, ADeletedAccountIsGoneForGood) {
    Finish(AuthService::SignInDeviceGameService(false));
    const std::string id = AuthService::playerId();
    // A deletion that fails must leave the player signed in to the same account.
    accounts.requests.SetMode(Mode::Fail);
    EXPECT_NE(Finish(AuthService::DeleteAccount()), "");
    EXPECT_EQ(AuthService::playerId(), id);

    accounts.requests.SetMode(Mode::Succeed);
    Finish(AuthService::DeleteAccount());
    EXPECT_FALSE(AuthService::signedIn());
    // The profile no longer leads to the deleted account, so signing in with it creates one with a
    // new id.
    Finish(AuthService::SignInDeviceGameService(false));
    EXPECT_NE(AuthService::playerId(), id);
}

TEST_F(DeepLink, TheTokenGoesOnlyToAnAllowedPlace) {
    Finish(AuthService::SignIn());
    DRUV::Init();
    // While no callbacks are configured, none is allowed.
    EXPECT_EQ(HandOff("https://game.example/back"), "");

    Config::Set("ALLOWED_CALLBACKS", Json::array({"https://game.example/back"}));
    EXPECT_EQ(HandOff("https://game.example/back"), "https://game.example/back?token=T0K");
    // A callback that already ends in ? gets no second one, and one with a query is continued with
    // &.
    EXPECT_EQ(HandOff("https://game.example/back?"), "https://game.example/back?token=T0K");
    // Host letter case and the default port do not matter for the match, but the address is opened
    // as the link wrote it.
    EXPECT_EQ(HandOff("https://GAME.example:443/back?a=1"), "https://GAME.example:443/back?a=1&token=T0K");
    // The match covers scheme, host, port and the whole path. Among the refused are a longer path
    // with the same beginning, dot segments both plain and escaped, text before an @, which is a
    // user name and not the host, and the allowed address placed inside another one's query.
    for (const char* callback :
         {"", "http://game.example/back", "https://game.example:8443/back", "https://game.example/backdoor",
          "https://game.example/back/../leak", "https://game.example/back/%2e%2e/leak",
          "https://game.example.evil.test/back", "https://game.example@evil.test/back",
          "https://evil.test\\@game.example/back", "https://game.example/x\\..\\..\\leak/../back",
          "https://evil.test/?https://game.example/back"})
        EXPECT_EQ(HandOff(callback), "") << callback;
}

TEST_F(DeepLink, TheStartingLinkCountsAndEachLinkReplacesTheLast) {
    Config::Set("ALLOWED_CALLBACKS", Json::array({"https://game.example/back"}));
    int links = 0;
    DRUV::onLinkActivated().AddListener([&] { ++links; });
    // Arrives before Init, which must still pick it up. The wallet is unescaped to "a b" and does
    // not include the fragment after #.
    Application::ReceiveLink("slinkwell://open?callback=https://game.example/back&wallet=a%20b#top");
    DRUV::Init();
    DRUV::Init();
    EXPECT_EQ(DRUV::wallet(), "a b");
    // The callback is allowed and the token is set, but nobody is signed in yet.
    EXPECT_FALSE(DRUV::canRedirect());
    Finish(AuthService::SignIn());
    EXPECT_TRUE(DRUV::canRedirect());

    // A link without parameters clears both values instead of leaving the old ones.
    Application::ReceiveLink("slinkwell://open");
    EXPECT_EQ(DRUV::wallet() + DRUV::callback(), "");
    // One for each link; the second Init neither repeats the first link nor makes the next one
    // count twice.
    EXPECT_EQ(links, 2);
}

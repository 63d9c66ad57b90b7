/*
 * Builds the running game in a fixed order and takes it down again. Settings and keys come first,
 * then time and chance, the data folder, the component types, and last the server, services, sound
 * and hooks. The order matters: `OpenDataFolder` opens the notices that `ConnectServer` may add
 * to, and sets `knowsNobody`, which `ConnectServer` reads. A seed changes several steps, through
 * `isRepeatable`: chance, the calendar, the server's pace, the speakers and the haptics.
 */
#include "app/Program.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/ComponentTypes.h"
#include "backend/EmbeddedTransport.h"
#include "framework/core/time/TimeUtil.h"
#include "framework/services/analytics/AnalyticControl.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/device/StreamingAssetUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/sound/SoundPlayUI.h"
#include "framework/ui/sound/SoundUtil.h"
#include "game/screens/title/DataNotices.h"
#include "game/server/AuthService.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"
#include "platform/base/WallClock.h"
#include "platform/io/DiskRoom.h"
#include "platform/io/Http.h"
#include "platform/io/Preferences.h"
#include "platform/io/Sqlite.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/Speakers.h"
#include "platform/services/StoredRecord.h"
#include "platform/services/ads/LocalAdNetwork.h"
#include "platform/services/analytics/LocalAnalytics.h"
#include "platform/services/faces/StandInFaces.h"
#include "platform/services/games/LocalGamesService.h"
#include "platform/services/startup/LocalServicesCore.h"
#include "platform/services/startup/LocalSocialNetwork.h"
#include "platform/services/store/LocalStore.h"
#include "platform/widgets/controls/Button.h"

using namespace Engine;

namespace {

// An unset variable becomes an empty path, which is not absolute, so unset, empty and relative
// values are all passed over alike.
std::filesystem::path PlayerDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // With `XDG_DATA_HOME` at `/data` the folder is `/data/slinkwell`; with only `HOME` at
    // `/home/player` it is `/home/player/.local/share/slinkwell`.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "slinkwell";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/slinkwell";
    throw std::runtime_error("There is no home folder to keep progress in: name a folder with --data-dir.");
}

} // namespace

Program::Program(ProgramOptions given) : options(std::move(given)) {
    // Laid over before anything else, so that later readers, such as `ConnectServer` with
    // `API_HOST`, see the changed values.
    if (!options.configFile.empty()) Config::Overlay(options.configFile);
    Tavrin::KeySettings::Check();
    GameService::CheckBodyCipherKey();
    if (options.size) Application::SetScreenSize(*options.size);
    SetUpTimeAndChance();
    OpenDataFolder();
    RegisterComponentTypes();
    ConnectServer();
    InstallServices();
    StartSound();
    InstallHooks();
}

// The members still live while this body runs. They then go in reverse order of declaration, so
// the folder lock is let go last, after the speakers and this object's hold on the embedded
// server.
Program::~Program() {
    FrameLoop::Shutdown();
    Http::SetTransport(nullptr);
    StoredRecord::Close();
    Preferences::Close();
}

void Program::Start(const std::string& scene) {
    // Handed over before the scene is asked for, so that the link is already there when the first
    // scene runs.
    if (!options.link.empty()) Application::ReceiveLink(options.link);
    Scene::Load(scene);
}

void Program::SetUpTimeAndChance() {
    // Without a seed each launch draws a new one from the system.
    Random::Seed(isRepeatable() ? *options.seed : std::random_device()());
    // A `calendarStart` given without a seed has no effect here. The freeze comes before
    // `ConnectServer` makes the server.
    if (isRepeatable())
        WallClock::Freeze(WallClock::TimePoint(std::chrono::seconds(options.calendarStart.value_or(REPEATABLE_START))));
}

void Program::OpenDataFolder() {
    const std::filesystem::path folder = options.dataDir.empty() ? PlayerDataFolder() : options.dataDir;
    // Taken before any file in the folder is opened, and held for as long as the program lives.
    lock = std::make_unique<FolderLock>(folder);
    Paths::SetData(folder);
    // First, so that what the other files lost is kept for the player from the moment it is found.
    DataNotices::Open(Paths::data() / "notices.record");
    const bool hadPreferences = Preferences::Open(Paths::data() / "preferences.db");
    // Kept apart from the preferences, as a real service keeps its records on its own side.
    StoredRecord::Open(Paths::data() / "services.db");
    // Both stores must be open by now, as this compares them. Preferences gone but services'
    // records present means a loss to tell the player about; both empty means a new player, or one
    // known only to the server's file.
    if (!hadPreferences && StoredRecord::HoldsAny()) {
        Log::Warning("The saved preferences were missing, empty or damaged, but the services still know this device");
        DataNotices::Add(Preferences::WasSetAside() ? DataNotices::SETTINGS_RESET : DataNotices::SETTINGS_MISSING);
    }
    // `ConnectServer` uses this to decide whether to search the server's accounts.
    knowsNobody = !hadPreferences && !StoredRecord::HoldsAny();
}

void Program::ConnectServer() {
    // With a host named, `embedded` stays null and the transport is left as it was. The code below
    // may then use `embedded` without a check.
    if (!Config::Text("API_HOST").empty()) return;
    using Pace = Backend::EmbeddedTransport::Pace;
    const std::filesystem::path database = Paths::data() / "server.db";
    auto settings = Backend::ServerSettings::FromConfig(database, true);
    settings.seed = options.seed;
    // An outcome other than these three adds no notice.
    settings.onStoreReplaced = [](Backend::StoreRescue::Outcome outcome) {
        using Outcome = Backend::StoreRescue::Outcome;
        if (outcome == Outcome::FromCopy) DataNotices::Add(DataNotices::RECORDS_RESTORED);
        if (outcome == Outcome::Afresh) DataNotices::Add(DataNotices::RECORDS_LOST);
        if (outcome == Outcome::Behind) DataNotices::Add(DataNotices::RECORDS_BEHIND);
    };
    // The server gave a token to the last player, so it had their account: one that it no longer has was lost with
    // its records, even where nothing else tells of that, as when the records and their copy went missing together.
    if (GameService::HasStoredToken())
        settings.hadAccount = [known = AuthService::storedPlayerId()](std::string_view playerId) {
            // The id is read once, when the function is made, so a later sign-in does not change
            // the answer. An empty stored id matches nobody.
            return !known.empty() && playerId == known;
        };
    try {
        // Only an SQLite error is turned into a line about saving; other exceptions pass on
        // unchanged. Where the error names no file, the message names `server.db`.
        embedded = Backend::EmbeddedTransport::Install(settings, isRepeatable() ? Pace::LockStep : Pace::Background);
    } catch (const Sqlite::Error& error) {
        // The server's file is the player's progress as much as the preferences are.
        throw std::runtime_error(DiskRoom::CannotSave(error.file.empty() ? database : error.file, error.what()));
    }
    // A new player is never made silently beside one whom this computer still holds.
    bool holdsAPlayer = false;
    // Any one row in `account` is enough. The result comes back through a captured reference and
    // is read straight after, so this relies on `WithStore` running the function before it
    // returns.
    if (knowsNobody)
        embedded->server().WithStore([&](Backend::Store& store) {
            holdsAPlayer = store.db.Value<int>("SELECT 1 FROM account LIMIT 1").has_value();
        });
    if (holdsAPlayer) {
        Log::Warning("The game's records hold a player, but nothing on this computer says who it was");
        DataNotices::Add(DataNotices::PLAYER_NOT_FOUND);
    }
}

/// Chooses what stands for each outside service.
void Program::InstallServices() {
    StandInFaces::Attach(AdNetwork::Install<LocalAdNetwork>());
    StandInFaces::Attach(Store::Install<LocalStore>());
    // The best score is read when the function is called, not once at installation.
    StandInFaces::Attach(GamesService::Install<LocalGamesService>(),
                         [] { return Tavrin::EncryptedPlayerPrefs::GetInt("_SCORE_BEST", 0); });
    Tavrin::DeviceUtil::onLinkUnavailable().Add(StandInFaces::ShowLinkUnavailable);
    Analytics::Install<LocalAnalytics>();
    AppPlatform::Install<LocalAppPlatform>();
    CrashReporter::Install<LocalCrashReporter>();
    ServicesCore::Install<LocalServicesCore>();
    SocialNetwork::Install<LocalSocialNetwork>();
    if (!isRepeatable()) Haptics::Install<SdlHaptics>();
}

void Program::StartSound() {
    if (!isRepeatable()) speakers = std::make_unique<Speakers>();
    // The handler is added even in a repeatable run, where `speakers` stays null.
    Button::onAnyClick().Add([](Button& button) {
        // A button with its own sound on click is left to play that one, so that two do not sound
        // together. One whose own sound has another trigger still gets the common click.
        const auto* own = button.object().GetComponent<Tavrin::SoundPlayUI>();
        if (!own || own->trigger != Tavrin::SoundPlayUI::Trigger::OnClick) Tavrin::SoundUtil::PlaySFX("click");
    });
}

/// Installs the few calls that go from a lower layer to a higher one.
void Program::InstallHooks() {
    // The generic parameters let the function fit the recorder's signature without spelling it out
    // here.
    Tavrin::StreamingAssetUtil::SetFailureRecorder(
        [](auto&... failure) { Tavrin::AnalyticControl::RecordCustomException(failure...); });

    Tavrin::TimeUtil::SetLocalizer(Tavrin::Localization2::Get);
}

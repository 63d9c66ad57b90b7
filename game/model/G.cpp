/*
 * Starts the services once and filters the log for one kind of input error. InitEngineSetting
 * hooks OnLogMessageReceived into the log after analytics has been initialised, since that handler
 * records its reports there. Reports pass through a short shared memory of recent messages, so a
 * repeated error does not flood the crash reporter.
 */
#include "game/model/G.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "framework/services/achievements/AchieveControl.h"
#include "framework/services/analytics/AnalyticControl.h"
#include "framework/services/analytics/AppPlatformImpl.h"
#include "framework/services/review/RateControl.h"
#include "framework/services/store/IAPControl.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/widgets/UISpan.h"
#include "game/model/Constants.h"
#include "game/model/GameData.h"
#include "game/model/GameSettings.h"
#include "game/model/progress/AchieveHelper.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/services/analytics/CrashReporter.h"
#include "platform/services/startup/SocialNetwork.h"

namespace {

/// Remembers the last few messages, and answers whether this one is new among them.
bool IsFirstReport(const std::string& message) {
    // The memory holds ten messages, so an eleventh distinct one pushes out the oldest, which
    // would then count as new again. A repeat does not move its entry back in the queue.
    constexpr size_t REMEMBERED = 10;
    static std::mutex mutex;
    static std::deque<std::string> logs;
    const std::lock_guard lock(mutex);
    if (std::ranges::count(logs, message)) return false;
    logs.push_back(message);
    if (logs.size() > REMEMBERED) logs.pop_front();
    return true;
}

// Runs either directly or as the callback of the network's Init, so it tests the state itself
// before activating. The tracking flag is set in both cases.
void AnnounceLaunch() {
    Engine::SocialNetwork& network = Engine::SocialNetwork::current();
    if (network.isInitialized()) network.ActivateApp();
    network.SetAdvertiserTracking(true);
}

} // namespace

void G::InitEngineSetting() {
    // The flag is set before any work, so a call made during the start-up also returns here.
    if (std::exchange(isInited, true)) return;
    Engine::Application::settings() = {.targetFrameRate = 60, .verticalSync = false, .screenMaySleep = true};

    Tavrin::AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
    Tavrin::AppPlatformImpl::InitOnly();
    Engine::Log::AddHook(
        [](Engine::LogLevel level, const std::string& text) { OnLogMessageReceived(text, "", level); });
    Tavrin::RateControl::instance().Init(GameSettings::instance().buildNumber);
    Tavrin::Achievement::AchieveControl::instance().Init();
    AchieveHelper::Init();
    Tavrin::IAPControl::instance().Init();
    GameData::instance();
    Tavrin::LanguageSettings::instance().Init();
    // Evaluated on each query, so buying no-ads takes effect without another start-up.
    Tavrin::UISpan::hasBanner = [] { return !GameData::instance().IsPurchasedNoAds(); };

    if (Engine::SocialNetwork::current().isInitialized())
        AnnounceLaunch();
    else
        Engine::SocialNetwork::current().Init(AnnounceLaunch);
}

void G::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::LogLevel type) {
    // Relies on the order of the levels: those below Error are dropped, and whatever ranks above
    // it is reported as "Exception".
    if (type < Engine::LogLevel::Error) return;
    const std::string typeName = type == Engine::LogLevel::Error ? "Error" : "Exception";
    const std::string message = typeName + ": " + condition + "\n" + stackTrace;
    if (message.find("Stale touch") == message.npos) return;

    Engine::Log::Error(Engine::Scene::name());
    Engine::Log::Error(message);
    if (!IsFirstReport(message)) return;
    Engine::CrashReporter::current().Log(typeName + ":: " + condition + ":: " + stackTrace);
    Tavrin::AnalyticControl::RecordCustomException(typeName, condition, stackTrace);
}

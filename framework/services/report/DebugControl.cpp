#include "framework/services/report/DebugControl.h"

#include "framework/core/time/TimeUtil.h"
#include "framework/services/http/RequestUtil.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/assets/Fields.h"
#include "platform/base/Config.h"
#include "platform/base/Process.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Application.h"

namespace Tavrin {
namespace {

using Engine::HttpForm;

void WriteAndPost(Engine::LogLevel level, const std::string& kind, const std::string& data) {
    Engine::Log::Write(level, data);
    if (DebugControl::instance) DebugControl::instance->Log(kind, data);
}

void AddBuild(HttpForm& form) {
    const std::string version = Engine::Application::version();
    // The engine is released with the game, and a desktop tells nothing of how a program was installed.
    form.AddField("engine_version", version)
        .AddField("build_id", Engine::Process::buildId())
        .AddField("platform", Engine::EnumName(Engine::HostDevice::current().platform()))
        .AddField("identifier", DeviceUtil::GetPackageName())
        .AddField("installer_name", "")
        .AddField("product_name", Engine::Config::Text("APP_NAME"))
        .AddField("version", version)
        .AddField("install_mode", "Unknown")
        .AddField("sandbox_type", "Unknown")
        .AddField("app_id", DeviceUtil::GetApplicationID())
        .AddField("app_name", DeviceUtil::GetApplicationName())
        .AddField("app_ver", DeviceUtil::GetApplicationVersion());
}

void AddLocale(HttpForm& form) {
    form.AddField("country", DeviceUtil::GetCountryCode())
        .AddField("sys_language", Engine::HostDevice::current().locale().language)
        .AddField("usr_language", DeviceUtil::GetLanguageCode())
        .AddField("currency", DeviceUtil::GetCurrencyCode())
        .AddField("timezone", DeviceUtil::GetTimeZoneId())
        .AddField("time", TimeUtil::GetTimeStamp());
}

void AddHistories(HttpForm& form) {
    form.AddField("history_ui_nav", UINavigationController::GetNavigationHistoryLog())
        .AddField("history_ui_scene", UINavigationController::GetSceneHistoryLog())
        .AddField("history_ui_panel", UINavigationController::GetPanelHistoryLog());
}

Engine::Routine PostReport(std::string url, std::optional<HttpForm> form, std::stop_token cancellation,
                           DebugControl::OnReply callback) {
    Engine::Async<std::string> transfer = RequestUtil::ByteAsync(url, cancellation, std::move(form));
    try {
        const std::string reply = co_await transfer;
        callback(!reply.empty());
    } catch (const RequestUtil::DownloadError& error) {
        Engine::Log::Warning(std::string("The developer upload failed: ") + error.what());
    }
}

} // namespace

void DebugControl::Log(const std::string& data) {
    WriteAndPost(Engine::LogLevel::Info, "L", data);
}

void DebugControl::LogWarning(const std::string& data) {
    WriteAndPost(Engine::LogLevel::Warning, "W", data);
}

void DebugControl::LogError(const std::string& data) {
    WriteAndPost(Engine::LogLevel::Error, "E", data);
}

DebugControl::DebugControl() : url(Engine::Config::Text("DEBUG_REPORT_URL")) {}

void DebugControl::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, gameId, url, captureTool);
    // A tester's button sends what it is given, with a picture of the screen.
    fields.AddAction("Report", {this, [this](const std::string& data) { Report(data); }});
}

void DebugControl::Log(const std::string& kind, const std::string& data) {
    HttpForm form;
    AddSender(form.AddField("_SL_", "1"));
    form.AddField("time", TimeUtil::GetTimeStamp()).AddField("data", kind + ": " + data);
    Upload(std::move(form), nullptr);
}

void DebugControl::Report(const std::string& data, bool withScreen, OnReply callback) {
    HttpForm form;
    AddSender(form);
    AddBuild(form);
    AddLocale(form);
    if (UINavigationController::instance()) AddHistories(form);
    form.AddField("data", data);
    if (!withScreen || !captureTool || !captureTool->isEnabled()) return Upload(std::move(form), callback);

    const auto attach = [this, tool = captureTool, form, callback](Engine::TexturePtr picture) mutable {
        const std::string fileName = "screen_" + std::to_string(TimeUtil::GetTimeStamp()) + ".png";
        form.AddFile("screen", picture->EncodePng(), fileName, "image/png");
        tool->Clear();
        Upload(std::move(form), callback);
    };
    captureTool->TakeScreenShot({this, attach});
}

void DebugControl::AddSender(HttpForm& form) const {
    form.AddField("game_id", gameId)
        .AddField("uid", DeviceUtil::GetUniqueIdentifier())
        .AddField("aid", DeviceUtil::GetAdvertisingIdentifier());
}

void DebugControl::Upload(HttpForm form, OnReply callback) const {
    if (!url.empty()) Engine::Routines::Start(PostReport(url, std::move(form), uploads.get_token(), callback));
}

} // namespace Tavrin

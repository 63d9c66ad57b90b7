#pragma once

#include <stop_token>
#include <string>

#include "framework/services/screenshots/ScreenShotMaker.h"
#include "platform/io/HttpForm.h"

namespace Tavrin {

/// Posts a tester's log lines and reports to the developers' endpoint. While there is none, it posts nothing.
/// A failed upload is only logged, and destroying the component cancels those under way.
class DebugControl : public Engine::Component {
public:
    /// Hears whether the reply had a body. It hears nothing of an upload that failed or was never made.
    using OnReply = Engine::Delegate<void(bool)>;

    /// The component that was created last; empty once that one is gone.
    static inline Engine::Ref<DebugControl> instance;

    /// These write to the log, and post the line when there is an instance.
    static void Log(const std::string& data);
    static void LogWarning(const std::string& data);
    static void LogError(const std::string& data);

    DebugControl();
    void Describe(Engine::Fields& fields) override;

    void Log(const std::string& kind, const std::string& data);
    /// Adds the device, the build, the locale and the last screens, and a picture if the capture tool can take one.
    void Report(const std::string& data, bool withScreen = true, OnReply callback = nullptr);
    void SetCaptureTool(Engine::Ref<ScreenShotMaker> tool) { captureTool = tool; }

    std::string gameId;
    /// By default the setting `DEBUG_REPORT_URL`.
    std::string url;
    Engine::Ref<ScreenShotMaker> captureTool;

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override { uploads.request_stop(); }

private:
    void AddSender(Engine::HttpForm& form) const;
    void Upload(Engine::HttpForm form, OnReply callback) const;

    std::stop_source uploads;
};

} // namespace Tavrin

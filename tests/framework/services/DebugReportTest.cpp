/*
 * Sends debug reports to a loopback server and inspects the form fields that arrive there. A
 * DebugControl is created by code or from a template, takes its address from the configuration or
 * its own field, and posts either a log line or a full report. The reply decides the callback's
 * answer, while failures end up in the log. The static log call works through the control that
 * exists at that time, so one has to be created first.
 */
#include <gmock/gmock.h>

#include "framework/runtime/RuntimeTypes.h"
#include "framework/runtime/objects/ColliderEventProxy.h"
#include "framework/services/ServiceTypes.h"
#include "framework/services/report/DebugControl.h"
#include "platform/assets/Templates.h"
#include "platform/base/Config.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

using namespace Engine;
using namespace Tavrin;
using namespace testing;

namespace {

class DebugReport : public ServiceTest {
protected:
    static DebugControl& Control() { return SceneObject::Create("debug").AddComponent<DebugControl>(); }
    // Route and address are set before the control is created, so it finds both whenever it reads
    // them. A further call replaces the reply for the same path and creates another control.
    DebugControl& ControlAnswering(LoopbackServer::Reply reply) {
        server.On("/_upload.php", reply);
        Config::Set("DEBUG_REPORT_URL", server.url("/_upload.php"));
        return Control();
    }

    LoopbackServer server;
};

} // namespace

TEST_F(DebugReport, PostsALogLineAndAReportWithItsScreenshot) {
    DebugControl& control = ControlAnswering({.body = "1"});
    control.gameId = "snake";
    DebugControl::LogWarning("low & slow");
    // Waiting here fixes the order of the requests: the log line is number 0 and the report number
    // 1.
    ASSERT_TRUE(Await([&] { return server.requests().size() == 1; }));
    // ElementsAre allows no other fields, so a log line carries exactly these six. The ampersand
    // in the text must survive the form encoding.
    EXPECT_THAT(server.requests()[0].fields, ElementsAre(Pair("_SL_", "1"), Key("aid"), Pair("data", "W: low & slow"),
                                                         Pair("game_id", "snake"), Key("time"), Key("uid")));

    auto& maker = control.object().AddComponent<ScreenShotMaker>();
    maker.cameras = {control.object().AddComponent<Camera>()};
    control.SetCaptureTool(maker);
    control.Report("stuck", true, Note());
    ASSERT_TRUE(Await([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, Answers{true});
    auto report = server.requests().at(1).fields;
    // The absence of "_SL_" tells a report from a log line. A currency that is not known is still
    // sent, as an empty field.
    EXPECT_THAT(report, AllOf(Contains(Pair("data", "stuck")), Contains(Pair("platform", "Linux")),
                              Contains(Pair("currency", "")), Not(Contains(Key("_SL_"))),
                              Not(Contains(Key("history_ui_nav")))));
    // 36 characters is the length of a UUID in text form, and the pattern demands at least one
    // digit other than zero.
    EXPECT_THAT(report["build_id"], AllOf(SizeIs(36), ContainsRegex("[1-9a-f]")));
    EXPECT_TRUE(Texture::Decode(report["screen"]));
    // The control has to let go of the picture once it has been sent.
    EXPECT_FALSE(maker.lastScreenShot);
}

TEST_F(DebugReport, AnEmptyReplyIsFalseAndAFailureIsOnlyLogged) {
    const LogCapture log(LogLevel::Warning);
    Control().Report("no endpoint", true, Note());
    // Without an address nothing may reach the transport, whose last time-out is therefore still
    // 0.
    EXPECT_EQ(transport->lastTimeout, 0);

    ControlAnswering({}).Report("empty", true, Note());
    ASSERT_TRUE(Await([&] { return !answers.empty(); }));
    // A screenshot was asked for, but this control has no capture tool, so the report goes out
    // without the field.
    EXPECT_FALSE(server.requests().at(0).fields.contains("screen"));

    ControlAnswering({.status = 500}).Report("refused", true, Note());
    EXPECT_TRUE(Await([&] { return log.Contains("500"); }));
    // The reply would take 30 seconds. Destroying the control's object ends the request long
    // before that.
    ControlAnswering({.body = "1", .delay = 30}).Report("cancelled", true, Note());
    DebugControl::instance->object().DestroyNow();
    EXPECT_TRUE(Await([&] { return log.Contains("cancelled"); }));
    // Only the empty reply was answered. The missing address, the status 500 and the cancelled
    // request did not call back.
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(DebugReport, IsAuthoredInATemplate) {
    // The types have to be registered before the template is instantiated, since it names its
    // components as text.
    RegisterServiceTypes();
    // The "." refers to the object itself, so the capture tool resolves to the ScreenShotMaker
    // beside the control.
    SceneObject& object = SceneObject::Instantiate(Templates::Parse(R"({"ScreenShotMaker": {},
        "DebugControl": {"gameId": "snake", "url": "https://reports.invalid/_upload.php", "captureTool": "."}})"));
    const DebugControl& control = *object.GetComponent<DebugControl>();
    EXPECT_EQ(DebugControl::instance.get(), &control);
    EXPECT_EQ(control.gameId, "snake");
    EXPECT_EQ(control.url, "https://reports.invalid/_upload.php");
    EXPECT_EQ(control.captureTool.get(), object.GetComponent<ScreenShotMaker>());
}

TEST_F(DebugReport, AnAuthoredCallbackListSendsAReport) {
    RegisterServiceTypes();
    RegisterRuntimeTypes();
    server.On("/_upload.php", {.body = "1"});
    Config::Set("DEBUG_REPORT_URL", server.url("/_upload.php"));
    SceneObject& object = SceneObject::Instantiate(Templates::Parse(R"({"DebugControl": {"captureTool": null},
        "ColliderEventProxy": {"onTriggerEnter": "Report:the list is stuck"}})"));
    object.GetComponent<ColliderEventProxy>()->onTriggerEnter.Invoke();
    ASSERT_TRUE(Await([&] { return server.requests().size() == 1; }));
    EXPECT_THAT(server.requests()[0].fields, Contains(Pair("data", "the list is stuck")));
}

#include "framework/services/notifications/LocalNotificationControl.h"
#include "framework/services/shake/ShakeDetector.h"
#include "framework/services/social/SocialShare.h"
#include "framework/services/web/WebGLUtil.h"
#include "framework/services/web/WebPlayerDebug.h"
#include "platform/base/text/Format.h"
#include "platform/render/images/Texture.h"
#include "platform/services/device/LocalNotifier.h"
#include "platform/services/device/LocalSharing.h"
#include "platform/services/device/StillAccelerometer.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin;

using DeviceServices = ServiceTest;

TEST_F(DeviceServices, NotificationsStillToComeAreScheduledInOrderOnEachPause) {
    // The delays below are compared to the millisecond, so the clock may move only where the test
    // advances it.
    WallClock::Freeze(WallClock::Now());
    auto& system = Notifier::Install<LocalNotifier>();
    auto& control = LocalNotificationControl::instance();
    // Each call reads the list while the application is paused, then lets 100 seconds pass before
    // it resumes. Later calls therefore see delays that are 100 seconds shorter.
    const auto waitingAfterAPause = [&] {
        Application::SetPaused(true);
        std::string list;
        for (const auto& note : system.waiting())
            list += Format("{0}{1}@{2} ", note.id, note.title, note.delayMilliseconds);
        WallClock::Advance(std::chrono::seconds(100));
        Application::SetPaused(false);
        return list;
    };
    for (auto [title, seconds] : {std::pair{"c", 400}, {"past", 90}, {"a", 160}, {"b", 220}})
        control.AddNotificationData({.title = title, .fireDate = DateTime::Now().AddSeconds(seconds)});
    // Nothing is scheduled before Init, but the 100 seconds still pass.
    EXPECT_EQ(waitingAfterAPause(), "");
    control.Init();
    // After 100 seconds the one set for 90 is over and is left out. The others have 60, 120 and
    // 300 seconds to go, and are numbered from 0 by time, not by the order they were added.
    EXPECT_EQ(waitingAfterAPause(), "0a@60000 1b@120000 2c@300000 ");
    EXPECT_TRUE(system.shown().empty());
    // Another 100 seconds on, "a" is over too, so "b" moves up to number 0 with 220 - 200 = 20
    // seconds left.
    EXPECT_TRUE(waitingAfterAPause().starts_with("0b@20000 1c@200000 "));

    const LogCapture errors;
    system.failing = true;
    Application::SetPaused(true);
    // A failing system must cost one logged error and not an exception.
    EXPECT_EQ(errors.lines().size(), 1u);
}

TEST_F(DeviceServices, AJoltIsOneShakeUntilTheRestIsOver) {
    auto& sensor = Accelerometer::Install<StillAccelerometer>();
    int shakes = 0;
    // The count is cumulative, and the reading stays in place for the whole time.
    const auto shakesAfter = [&](float z, double seconds) {
        sensor.reading.z = z;
        Frames::RunFor(seconds);
        return shakes;
    };
    ShakeDetector::instance();
    ShakeDetector::onShakeDetected.Add([&] { ++shakes; });
    EXPECT_EQ(shakesAfter(-1, 1), 0);
    EXPECT_EQ(shakesAfter(1, Frames::FRAME), 0);
    EXPECT_EQ(shakesAfter(1.2f, 1.3), 1);
    // The jolted reading has not changed since the first shake. It counts again only when the
    // pause after that shake is over, which happens between 1.3 and 1.5 seconds here.
    EXPECT_EQ(shakesAfter(1.2f, 0.2), 2);

    ShakeDetector::instance().object().DestroyNow();
    ShakeDetector::instance();
    shakesAfter(-1, 0.1);
    // Destroying the detector also drops the listeners, so even a strong jolt at the new one
    // leaves the count at 2.
    EXPECT_EQ(shakesAfter(5, 0.1), 2);
}

TEST_F(DeviceServices, APictureIsSharedAsAFileOnceSharingIsSwitchedOn) {
    auto& system = Sharing::Install<LocalSharing>();
    const TexturePtr picture = Texture::Create({3, 2});
    SocialShare::Share(*picture, "Look", "Score");
    EXPECT_FALSE(system.lastShared);
    // Without an implementation no file may be left behind either.
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));

    SocialShare::impl = std::make_unique<SocialShareSystem>();
    SocialShare::Share(*picture, "Look", "Score");
    EXPECT_EQ(system.lastShared.value().message, "Look");
    EXPECT_EQ(Texture::Decode(Files::Read(system.lastShared->imageFile).value())->size(), Vec2i(3, 2));
}

TEST_F(DeviceServices, OutsideABrowserAnAlertIsLoggedAndThePageConsoleIsSilent) {
    const LogCapture log(LogLevel::Warning);
    WebGLUtil::Alert("careful");
    WebPlayerDebug::LogError(42);
    // The alert alone is logged; the error meant for the page's console must not show up in this
    // log.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"careful"});
}

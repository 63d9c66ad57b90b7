/*
 * Checks what the program learns from its device and how it acts on the system around it: locale
 * and identifiers, store links, stack traces, external programs and packaged files. Device and
 * application host are replaced by small recording classes, while the desktop test goes by
 * environment variables. File tests stay inside a temporary folder and count the failures reported
 * to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/device/ProcessUtil.h"
#include "framework/storage/device/StackTrace.h"
#include "framework/storage/device/StreamingAssetUtil.h"
#include "platform/assets/Assets.h"
#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Application.h"
#include "platform/services/DesktopDevice.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Tavrin;
using namespace Tavrin::DeviceUtil;
using testing::ElementsAre;

namespace {

// A device whose locale the test sets and whose advertising answer comes when the test calls the
// stored handler.
struct Phone : Engine::DesktopDevice {
    Locale locale() const override { return setting; }
    // The caller is expected to turn this failure into an empty time zone.
    std::string timeZoneId() const override { throw std::runtime_error("unknown"); }
    bool RequestAdvertisingId(AdvertisingIdHandler handler) override {
        answer = handler;
        return true;
    }

    // The device service takes ownership, so the reference is good as long as this phone stays
    // installed.
    static Phone& Install() {
        HostDevice::Install(std::make_unique<Phone>());
        return static_cast<Phone&>(HostDevice::current());
    }

    Locale setting;
    AdvertisingIdHandler answer;
};

struct Browser : Engine::Application::Host {
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    // Static because the host is given away on installation, and the test keeps no pointer to it.
    static inline std::vector<std::string> opened;
};

} // namespace

TEST(DeviceUtil, NormalisesTheLocale) {
    Phone& phone = Phone::Install();
    // Taiwan or the Hant script gives zh-tw, and other Chinese settings fall back to zh-cn. The
    // old code "in" becomes id. Case does not matter, as "ch" shows by still asking for consent.
    const std::tuple<const char*, const char*, const char*, bool, bool> cases[] = {
        {"zh", "tw", "zh-tw", false, false},    {"zh", "HK", "zh-cn", false, false}, {"zh", "CN", "zh-cn", true, false},
        {"zh_Hant", "", "zh-tw", false, false}, {"in", "ID", "id", false, false},    {"PT", "ch", "pt", false, true},
        {"en", "ZA", "en", false, false}};
    for (const auto& [language, country, code, china, consent] : cases) {
        phone.setting = {language, country};
        // Passing true reads the setting again. The values are remembered, so without it a later
        // row would see an earlier one's country.
        EXPECT_EQ(GetLanguageCode(true), code);
        EXPECT_EQ(IsChina(), china) << country;
        EXPECT_EQ(IsGDPRCountry(), consent) << country;
    }
    phone.setting = {"de", "DE"};
    // Still the country of the last row, though the phone has moved on. Asking for the time zone
    // reads the locale afresh, even though the zone itself fails.
    EXPECT_EQ(GetCountryCode(), "ZA");
    EXPECT_EQ(GetTimeZoneId(), "");
    EXPECT_EQ(GetCountryCode(), "DE");
    // Holds the list to its length, so adding or losing a country shows here.
    EXPECT_EQ(gdprCountryCodes().size(), 133u);
}

TEST(DeviceUtil, ReadsTheDesktop) {
    const TempFolder share;
    share.Write("applications/org.example.Other.desktop", "");
    setenv("XDG_DATA_HOME", share.path().c_str(), true);
    // The character set and the modifier after the country must be cut off.
    setenv("LC_ALL", "de_AT.UTF-8@euro", true);
    setenv("TZ", "Europe/Vienna", true);
    EXPECT_EQ(GetLanguageCode() + " " + GetCountryCode() + " " + GetTimeZoneId(), "de AT Europe/Vienna");
    EXPECT_EQ(GetDeviceType(), "8");
    EXPECT_EQ(GetApplicationName(), "Slinkwell");
    EXPECT_TRUE(IsInstalled("org.example.Other"));
    // This path would lead to the same existing file, so names with folders in them have to be
    // refused.
    EXPECT_FALSE(IsInstalled("../applications/org.example.Other"));
    // Far longer than a file name may be, which must read as not installed and not end in an
    // exception.
    EXPECT_FALSE(IsInstalled(std::string(5000, 'x')));
}

TEST(DeviceUtil, TheInstallsIdentifierStandsInForTheAdvertisingOne) {
    const std::string install = GetUniqueIdentifier();
    EXPECT_THAT(install, testing::MatchesRegex("[0-9a-f]{32}"));
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& id) { heard.push_back(id); };

    // The desktop answers with the install's identifier at once. The phone then keeps the second
    // request waiting until its handler is called, and the third is served from the remembered
    // answer. The fourth asks again, and the refusal brings back the install's identifier, which
    // makes four entries.
    RequestAdvertisingIdentifier(listen);
    Phone& phone = Phone::Install();
    RequestAdvertisingIdentifier(listen, true);
    phone.answer("tracked", true);
    RequestAdvertisingIdentifier(listen);
    RequestAdvertisingIdentifier(listen, true);
    phone.answer("tracked", false);
    EXPECT_THAT(heard, ElementsAre(install, "tracked", "tracked", install));

    // The identifier is kept in the preferences, so clearing them creates another.
    Engine::Preferences::DeleteAll();
    EXPECT_NE(GetUniqueIdentifier(), install);
}

TEST(DeviceUtil, OpensStorePagesOrSaysThatThereIsNone) {
    Engine::Application::SetHost(std::make_unique<Browser>());
    int unavailable = 0;
    onLinkUnavailable().Add([&] { ++unavailable; });
    Engine::Config::Set("MARKET_URL_PREFIX", "");
    // Without a prefix there is no page to open, so the event fires. Later the ampersand is
    // escaped as %26, and an empty id falls back to the program's own.
    OpenMarket();
    Engine::Config::Set("MARKET_URL_PREFIX", "market://details?id=");
    Engine::Config::Set("APP_ID", "own");
    OpenMarket("a&b");
    OpenMarketForReview("");
    EXPECT_EQ(unavailable, 1);
    EXPECT_THAT(Browser::opened, ElementsAre("market://details?id=a%26b", "market://details?id=own"));
}

TEST(StackTrace, KeepsTheLinesThatLookLikeTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"  at Foo.Bar.Baz (Text s) [0x00001] in /src/Game/Foo.x:42\nGame.Panel.OnClick ()\n\n"
         "A.B () in C:\\src\\A.x:7\nA.C () in /<filename unknown>:9",
         "<Foo.x, L42> Foo.Bar:: Baz\n<A.x, L7> A:: B\n<A, L0> A:: C\n"},
        {"Game.Panel.OnClick ()\nFoo.Bar:Baz (Text)",
         "<Game.Panel, L0> Game.Panel:: OnClick\n<Foo, L0> Foo:: Bar:Baz\n"},
        {"Something went wrong\nGame.Panel.OnClick ()", ""},
        {"", ""}};
    for (const auto& [trace, text] : cases) EXPECT_EQ(ParseStackTraceToString(trace), text);
}

TEST(ProcessUtil, LogsHowAProgramWent) {
    // Returns what is logged after the call's own line, which is checked here for each program.
    const auto linesOf = [](const std::string& program, const char* arguments) {
        const LogCapture log(Engine::LogLevel::Warning);
        ProcessUtil::CallExternalProgram(program, arguments);
        std::vector<std::string> lines = log.lines();
        EXPECT_EQ(lines.at(0), "[CALL External Program] " + program + " " + arguments);
        return std::vector(lines.begin() + 1, lines.end());
    };
    // The program exits with zero but prints nothing, so the verdict follows the output and not
    // the exit code.
    EXPECT_THAT(linesOf("true", ""), ElementsAre("FAIL\n\n\n\n"));
    // No shell is involved: $HOME stays as written, quotes group words, and an empty pair is still
    // an argument.
    EXPECT_THAT(linesOf("printf", R"([%s]  "a b" "" $HOME; \")"), ElementsAre("FAIL\n\n[a b][][$HOME;][\"]\n\n"));
    // 200000 characters are more than a pipe usually holds, so the error stream must be drained
    // while the program runs, or it would block before printing its 1.
    EXPECT_THAT(linesOf("sh", R"(-c "printf %200000s oops >&2; echo ' 1'")"), ElementsAre("oops\n\n", "SUCCESS"));
    EXPECT_THAT(linesOf("/no/such/program", ""), ElementsAre(testing::HasSubstr("Cannot start")));
}

class PackagedFiles : public testing::Test {
protected:
    PackagedFiles() {
        Engine::Assets::AddRoot(root.path() / "package");
        Engine::Paths::SetData(root.path() / "data");
        // The recorder captures the fixture, so it must not be called once the fixture is gone.
        StreamingAssetUtil::SetFailureRecorder([this](auto...) { ++failures; });
    }

    TempFolder root;
    int failures = 0;
};

TEST_F(PackagedFiles, AreReadThroughACopyThatOnlyAGoodFetchReplaces) {
    using namespace StreamingAssetUtil;
    EXPECT_EQ(ReadText("sub/t.csv"), std::nullopt);
    EXPECT_FALSE(IsExists("sub/t.csv"));

    root.Write("package/sub/t.csv", "\xef\xbb\xbfone");
    // The byte order mark is removed from text but kept in bytes. This first read also leaves a
    // copy in the data folder.
    EXPECT_EQ(ReadText("sub/t.csv"), "one");
    const std::filesystem::path packaged = root.Write("package/sub/t.csv", "two");
    // The package already says two, yet the copy answers until a new fetch is asked for.
    EXPECT_EQ(ReadBytes("sub/t.csv"), "\xef\xbb\xbfone");
    EXPECT_EQ(ReadText("sub/t.csv", true), "two");

    std::filesystem::remove(packaged);
    // The failed fetch is returned as no value and leaves the copy untouched. A missing package
    // file is not counted as a failure.
    EXPECT_EQ(ReadText("sub/t.csv", true), std::nullopt);
    EXPECT_EQ(ReadText("sub/t.csv"), "two");
    EXPECT_EQ(failures, 0);
}

TEST_F(PackagedFiles, FailedAndStrayingChangesAreReported) {
    using namespace StreamingAssetUtil;
    // The folder does not exist yet, so the write fails, but the path is returned all the same.
    EXPECT_EQ(WriteText("sub/a", "x"), root.path() / "data/sub/a");
    EXPECT_EQ(failures, 1);

    CreateDirectory("sub/inner");
    RemoveFile(WriteText("sub/gone", "x"));
    EXPECT_FALSE(IsExists("sub/gone"));
    WriteText("sub/a", "x");
    WriteText("sub/inner/b", "x");
    // Removes the files directly in the folder and leaves those in inner folders.
    RemoveFiles("sub");
    EXPECT_FALSE(IsExists("sub/a"));
    EXPECT_TRUE(IsExists("sub/inner/b"));
    EXPECT_THROW(RemoveFiles("missing"), std::runtime_error);

    const std::filesystem::path victim = root.Write("victim", "safe");
    WriteText("../victim", "x");
    RemoveFile(victim);
    RemoveFiles("..");
    CreateDirectory("../new");
    // One failed write from the start and four attempts outside the data folder: writing, removing
    // by full path, clearing the parent and creating beside it. The exception for the missing
    // folder is not counted.
    EXPECT_EQ(failures, 5);
    EXPECT_EQ(Engine::Files::Read(victim), "safe");
}

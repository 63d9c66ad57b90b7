/*
 * Runs the promotion widget against a loopback server that offers a feed of one app and a video
 * clip, and checks what is shown, requested, kept on disk and opened. The fixture points the
 * settings at that server, and `Start` opens a panel with the widget and runs frames until it
 * reports. Tests therefore change `clip`, the settings or the player before they call `Start`.
 * Afterwards they look through `widget`, which refers to the panel opened last.
 */
#include <filesystem>

#include "framework/services/promotion/PromotionControl.h"
#include "game/model/GameSettings.h"
#include "game/shop/promotion/WidgetCrossPromotion.h"
#include "platform/base/Config.h"
#include "platform/render/images/Texture.h"
#include "platform/scene/Application.h"
#include "platform/widgets/visuals/TextureImage.h"
#include "tests/game/purchases/PurchaseTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestClip.h"

using namespace Engine;

namespace {

// Keeps the links in place of opening them, and answers true so that the caller takes each one as
// opened.
struct LinkRecorder : Application::Host {
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class CrossPromotion : public PurchaseTest {
protected:
    CrossPromotion() {
        Config::Set("CROSS_PROMOTION_HOST", server.url());
        GameSettings::instance().crossPromotionDataUri = "/feed.json";
        const Json app{{"a", "example.pond"},
                       {"n", "Pond"},
                       {"l", "https://pond.example/get"},
                       {"c", server.url("/clips/pond.mp4")}};
        server.On("/feed.json", {.body = Json{{"p", Json::array({app})}}.dump()});
        // The handler reads `clip` anew at each request, so a test can swap the bytes between two
        // starts without registering the path again.
        server.On("/clips/pond.mp4", [this](auto&) { return LoopbackServer::Reply{.body = clip}; });
    }

    /// Opens a panel that carries the widget, and answers what its automatic start reported, if anything.
    std::optional<bool> Start(bool expectAnswer = true) {
        auto& panel = Add<Tavrin::UIPanelController>(
            R"({"UIPanelController": {}, "children": [{"base": "Widgets/CrossPromotion"}]})");
        widget = panel.object().GetComponentInChildren<WidgetCrossPromotion>(true);
        // Shared with the listener, which stays on the widget after this method returns; a
        // reference to a local variable would dangle if a report came later.
        const auto answer = std::make_shared<std::optional<bool>>();
        widget->onInitialized().AddListener([answer](bool shown) { *answer = shown; });
        // When no answer is expected, the wait below is satisfied by its first check, so this half
        // second is the time in which an unwanted report would show itself.
        Frames::RunFor(0.5);
        DeliverUntil([&] {
            Frames::Run();
            return answer->has_value() || !expectAnswer;
        });
        return *answer;
    }

    bool isShown() const { return widget->object().activeInHierarchy(); }
    const Texture& picture() const { return *widget->object().GetComponentInChildren<TextureImage>(true)->texture; }
    // In a picture 48 rows high, row 8 mirrors to row 39, so a clip drawn upside down would light
    // the pixel at row 40, which the looping test expects to stay dark.
    bool isBright() const { return picture().GetPixel(32, 8).g > 0.8f; }
    size_t clipsKept() const {
        return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder.path()),
                                     [](auto& file) { return file.path().extension() == ".mp4"; });
    }

    // Declared before `server` and so destroyed after it: the handler that reads the clip goes
    // first.
    std::string clip = MakeTestClip();
    LoopbackServer server;
    Ref<WidgetCrossPromotion> widget;
};

TEST_F(CrossPromotion, LoopsTheClipUprightAndResumesIt) {
    ASSERT_EQ(Start(), true);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(TextOf("lblTitle"), "Pond");
    EXPECT_EQ(picture().size(), Vec2i(64, 48));

    ASSERT_TRUE(Frames::RunUntil([&] { return isBright(); }, 1));
    // Moves the checks a quarter of a second past the change to bright, so that a frame more or
    // less does not tip them.
    Frames::RunFor(0.25);
    // The expected light flips with each half second shown. The 0.3 seconds spent hidden must not
    // count as play, or the rounds would drift out of step.
    for (int round = 0; round < 6; ++round) {
        EXPECT_EQ(isBright(), round % 2 == 0) << round;
        EXPECT_LT(picture().GetPixel(32, 40).g, 0.1f);
        widget->object().SetActive(false);
        Frames::RunFor(0.3);
        widget->object().SetActive(true);
        Frames::RunFor(0.5);
    }
}

TEST_F(CrossPromotion, DownloadsAClipOnceAndOpensItsAppWhileShown) {
    auto recorder = std::make_unique<LinkRecorder>();
    // Taken before the recorder is handed over. Moving the pointer leaves the object where it is,
    // so the reference still reaches its list.
    const std::vector<std::string>& opened = recorder->opened;
    Application::SetHost(std::move(recorder));

    ASSERT_EQ(Start(), true);
    ASSERT_EQ(Start(), true);
    EXPECT_EQ(server.requests().size(), 2u) << "one feed and one clip";

    widget->Click();
    widget->Hide();
    // This click comes after hiding and must open nothing, which is why a single link is expected.
    widget->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://pond.example/get"});
}

TEST_F(CrossPromotion, NeitherShowsNorKeepsABrokenClip) {
    const std::string whole = clip;
    // The cuts at half and at three bytes from the end keep a proper beginning, so checking only
    // the start of the file would let them through. The last text is a playlist that names a local
    // file and holds no video itself.
    const std::string broken[] = {"", "<html>Not here</html>", whole.substr(0, whole.size() / 2),
                                  whole.substr(0, whole.size() - 3), "#EXTM3U\n#EXTINF:1,\nfile:/etc/hostname\n"};
    for (const std::string& bytes : broken) {
        clip = bytes;
        EXPECT_EQ(Start(), false) << bytes.size();
        EXPECT_FALSE(isShown());
        EXPECT_EQ(clipsKept(), 0u);
    }
    // A whole clip after the broken ones shows that earlier failures do not block a later start,
    // and that the count of kept files can rise from 0 to 1.
    clip = whole;
    EXPECT_EQ(Start(), true);
    EXPECT_EQ(clipsKept(), 1u);
}

// The two cases end differently: without a host the widget reports false, while for a player who
// bought off the ads it reports nothing at all.
TEST_F(CrossPromotion, StaysHiddenWithoutAFeedOrWithoutAds) {
    Config::Set("CROSS_PROMOTION_HOST", "");
    EXPECT_EQ(Start(), false);
    EXPECT_FALSE(isShown());

    Config::Set("CROSS_PROMOTION_HOST", server.url());
    player().SetPurchasedNoAds();
    const int count = player().GetCrossPromotionCount("common");
    EXPECT_EQ(Start(false), std::nullopt);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(player().GetCrossPromotionCount("common"), count);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CrossPromotion, WhenPacedSparesANewPlayersFirstScreen) {
    GameSettings::instance().alwaysShowCrossPromotion = false;
    EXPECT_EQ(Start(), false);
    // The feed did arrive, so the false answer above comes from the pacing and not from a lack of
    // data.
    EXPECT_TRUE(Tavrin::PromotionControl::hasData());
    Frames::RunFor(0.5);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(Start(), true);
    EXPECT_EQ(player().GetCrossPromotionCount("common"), 0);
}

} // namespace

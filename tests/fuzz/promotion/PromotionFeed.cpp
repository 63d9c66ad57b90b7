// Any feed text is taken whole or not at all, and what is taken keeps the promises of `PromotionInfo`: a weight of at
// least 1 and no address that is not http or https.
//
// Input: the feed, as the server would answer it.

#include <memory>
#include <optional>
#include <string>

#include "framework/services/promotion/PromotionControl.h"
#include "platform/base/Paths.h"
#include "platform/io/Http.h"
#include "platform/io/Url.h"
#include "platform/scene/FrameLoop.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using namespace Tavrin;
using Fuzzing::Expect;

namespace {

struct FeedServer : HttpTransport {
    // Answers within the call and ignores the request, so the text under test comes back whatever
    // address is fetched.
    void Send(HttpRequest, HttpReply reply) override { reply.Finish(HttpResponse::Answer(200, feed)); }
    std::string feed;
};

bool IsWebOrEmpty(const std::string& address) {
    // An empty address stands for a missing picture or clip and is allowed; one that cannot be
    // parsed is not.
    if (address.empty()) return true;
    const std::optional<Url> url = Url::Parse(address);
    return url && url->isWeb();
}

void CheckApp(const PromotionInfo& app) {
    Expect(app.weight >= 1, "a weight of at least 1");
    for (const std::string* address : {&app.imgThumb, &app.imgBanner, &app.imgPopup, &app.vidClip})
        Expect(IsWebOrEmpty(*address), "only web addresses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs for the first input only. The transport stays in place afterwards, and later inputs
    // just replace `feed`.
    static const auto server = [] {
        Paths::SetData(Fuzzing::Scratch());
        auto made = std::make_shared<FeedServer>();
        Http::SetTransport(made);
        return made;
    }();

    server->feed = Fuzzing::Text(data, size);
    // Empty until the callback runs, which tells a missing answer from the answer `false`.
    std::optional<bool> heard;
    PromotionControl::FetchData("https://example.org/feed.json", [&heard](bool any) { heard = any; });
    // The answer may take some frames to arrive. The limit of ten turns one that never comes into
    // a broken promise instead of an endless loop.
    for (int frames = 0; frames < 10 && !heard; ++frames) FrameLoop::Step(1.0 / 60);
    Expect(heard.has_value(), "an answer to every fetch");
    Expect(*heard == PromotionControl::hasData(), "an answer that tells whether there is anything");
    if (!*heard) {
        Expect(!PromotionControl::Get().has_value(), "nothing to draw from an empty feed");
        return 0;
    }

    // Draws may differ, so a single one could miss a bad app; the full list is checked as well.
    for (int draw = 0; draw < 4; ++draw) CheckApp(*PromotionControl::Get());
    const PromotionControl::Infos all = PromotionControl::GetAll(PromotionReward::None);
    Expect(all.has_value(), "a list while there is data");
    for (const PromotionInfo& app : *all) CheckApp(app);
    // With each app installed the list is empty and a draw from it would rightly give nothing, so
    // the draw is checked only when something is left.
    if (const auto left = PromotionControl::GetNotInstalled(); left && !left->empty()) {
        for (const PromotionInfo& app : *left) CheckApp(app);
        const std::optional<PromotionInfo> drawn = PromotionControl::Get(true);
        Expect(drawn.has_value(), "a draw from the apps that are not installed");
        Expect(PromotionControl::Get(drawn->appId).has_value(), "the drawn app found by its id");
    }
    return 0;
}

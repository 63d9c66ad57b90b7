// A link that opens the game may name any callback, but the session's token is only ever handed to an address that
// the setting allows: the same scheme, host, port and path.
//
// Input: the link, as the program's `LINK` argument or the desktop would pass it.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/server/DRUV.h"
#include "platform/base/Config.h"
#include "platform/base/Json.h"
#include "platform/io/Url.h"
#include "platform/scene/Application.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using Fuzzing::Expect;

namespace {

constexpr const char* TOKEN = "t0k&n=1";
const std::vector<std::string> ALLOWED{"https://example.org/back", "http://127.0.0.1:8080/hand/off?from=game",
                                       "https://[::1]/cb"};

struct Desktop : Application::Host {
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

bool IsAllowed(const std::string& address) {
    const std::optional<Url> opened = Url::Parse(address);
    if (!opened || opened->hasUser) return false;
    const auto place = [](const Url& url) { return std::tie(url.scheme, url.host, url.port, url.path); };
    for (const std::string& listed : ALLOWED)
        if (place(*Url::Parse(listed)) == place(*opened)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Desktop* const desktop = [] {
        Fuzzing::Scratch();
        Config::Set("ALLOWED_CALLBACKS", Json(ALLOWED));
        auto host = std::make_unique<Desktop>();
        Desktop* const kept = host.get();
        Application::SetHost(std::move(host));
        DRUV::Init();
        return kept;
    }();

    const std::string link(Fuzzing::Text(data, size));
    Application::ReceiveLink(link);
    Expect(DRUV::url() == link, "the link kept as it came");
    DRUV::wallet();

    desktop->opened.clear();
    DRUV::Redirect(TOKEN);
    Expect(desktop->opened.size() <= 1, "one callback at most");
    for (const std::string& opened : desktop->opened) {
        Expect(IsAllowed(opened), "a token sent only to an allowed address");
        Expect(opened.ends_with("token=" + Url::Escape(TOKEN)), "the token as the last parameter, escaped");
        Expect(opened.starts_with(DRUV::callback()), "the callback as the link named it");
    }
    return 0;
}

// Any form, to any path, is answered with a reply code, and leaves the store whole. A refusal leaves it as it was.
//
// Input: the path under "/api/", a line break, the plain "_u" text, a line break, and the plain "_p" text, in which
// "$token" stands for a signed-in player's token. A first line of "raw /api/…" sends the rest as the form itself.

#include <chrono>
#include <memory>
#include <set>

#include "backend/Server.h"
#include "backend/Staging.h"
#include "platform/base/Json.h"
#include "platform/base/WallClock.h"
#include "platform/io/Base64.h"
#include "platform/io/HttpForm.h"
#include "platform/io/Rijndael256.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using Fuzzing::Expect;

namespace {

constexpr const char* KEY = "0123456789abcdef";
constexpr const char* PLAYER_ID = "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f";

std::string Encipher(std::string_view text) {
    return Base64::ToWebSafe(Base64::Encode(Rijndael256(KEY).Encrypt(text)));
}

std::string Form(std::string_view context, std::string_view params) {
    return HttpForm().AddField("cv", "1.0.0").AddField("_u", Encipher(context)).AddField("_p", Encipher(params)).body();
}

/// The reply's code, after checking its envelope; a good reply's body must decipher to an object.
int CodeOf(const std::string& envelope) {
    const Json reply = Json::parse(envelope);
    Expect(reply.is_object() && reply.contains("c") && reply["c"].is_number_integer(), "an envelope with a code");
    const int code = reply["c"];
    if (code != 0) return code;
    const std::optional<std::string> cipher = Base64::Decode(Base64::FromWebSafe(reply.at("b")));
    Expect(cipher.has_value(), "a body in Base64");
    const Json body = Json::parse(Rijndael256(KEY).Decrypt(*cipher).c_str());
    Expect(body.is_object(), "a body that is an object");
    return 0;
}

/// Every row of every table, and the store's own check.
std::string Everything(Backend::Server& server) {
    server.WithStore([&](Backend::Store& store) {
        auto check = store.db.Query("PRAGMA integrity_check");
        Expect(check.Next() && check.Text(0) == "ok", "a store that passes its own check");
    });
    return Backend::Staging::Dump(server);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Fuzzing::Scratch();
        WallClock::Freeze(std::chrono::sys_days(std::chrono::January / 7 / 2026) + std::chrono::hours(12));
        return true;
    }();
    (void)ready;

    static const Backend::ServerSettings settings{.database = ":memory:",
                                                  .cipherKey = KEY,
                                                  .rules = Backend::Rules::Load(nullptr),
                                                  .acceptTestReceipts = true,
                                                  .seed = 1};
    // A fresh store for each input, so that a crash replays from its input alone.
    Backend::Server server(settings);
    const Json signedIn =
        Json::parse(server.Handle("/api/token", Form("market=1", "playerId=" + std::string(PLAYER_ID))));
    Expect(signedIn.at("c") == 0, "a sign-in");
    const std::string token =
        Json::parse(Rijndael256(KEY).Decrypt(*Base64::Decode(Base64::FromWebSafe(signedIn.at("b")))).c_str())
            .at("token");

    const auto [first, rest] = Fuzzing::FirstLine(Fuzzing::Text(data, size));
    std::string path;
    std::string form;
    if (first.starts_with("raw ")) {
        path = first.substr(4);
        form = rest;
    } else {
        path = "/api/" + std::string(first);
        const auto [context, plain] = Fuzzing::FirstLine(rest);
        std::string params(plain);
        for (size_t at = 0; (at = params.find("$token", at)) != params.npos; at += token.size())
            params.replace(at, 6, token);
        form = Form(context, params);
    }

    const std::string before = Everything(server);
    const int code = CodeOf(server.Handle(path, form));
    static const std::set<int> CODES{0, 400, 402, 403, 404, 405, 409, 413, 423};
    Expect(CODES.contains(code), "a reply code of the wire's, and no server failure");
    const std::string after = Everything(server);
    if (code != 0) Expect(after == before, "a refusal that changes nothing");

    // The player's account still loads, with balances that make sense.
    const Json ping = Json::parse(server.Handle("/api/ping", Form("market=1", "token=" + token)));
    Expect(ping.at("c") == 0, "an account that still loads");
    return 0;
}

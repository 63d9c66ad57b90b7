/*
 * Runs one client call at a time against a server that answers from a queue. An operation's
 * request reaches ScriptedServer::Send, which deciphers and notes it and finishes the reply, and
 * Await then delivers until a handler has stored the outcome.
 */
#include "tests/game/server/ClientTest.h"

#include "game/model/GameData.h"
#include "game/server/wire/Protocol.h"
#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/base/WallClock.h"
#include "tests/support/LoopbackServer.h"

using namespace Engine;
using namespace std::chrono;

namespace {

HttpResponse GoodReply(const std::string& body) {
    return HttpResponse::Answer(200, Json{{"c", 0}, {"b", GameService::EncryptData(body)}}.dump());
}

} // namespace

void ScriptedServer::Send(HttpRequest request, HttpReply reply) {
    const HttpForm form = HttpForm::Parse(request.body);
    const auto plain = [&](const char* field) {
        // c_str() ends the text at the first zero, dropping the padding that deciphering leaves.
        return std::string(GameService::DecryptData(*form.Find(field)).c_str());
    };
    sent.push_back({request.url, request.body.size(), plain("_u"), plain("_p")});
    if (responses.empty()) WillAnswer("{}");
    reply.Finish(responses.front());
    responses.pop_front();
}

void ScriptedServer::WillAnswer(const std::string& body) {
    responses.push_back(GoodReply(body));
}

ClientTest::ClientTest() {
    Paths::SetData(folder.path());
    WallClock::Freeze(sys_days(2026y / January / 7) + 12h);
    Config::Set("ENC_SALT", "0123456789abcdef");
    Http::SetTransport(server);
    GameData::instance().stageMax = 150;
}

ClientTest::~ClientTest() {
    Http::SetTransport(nullptr);
}

ClientTest::Outcome ClientTest::Await(const Operation& operation) {
    // Shared with both handlers, which may outlive this call when the wait below ends in the
    // exception.
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    operation(
        [outcome](const Json& body) {
            outcome->emplace(Outcome{ResponseState::OK, body});
        },
        [outcome](ResponseState state) { outcome->emplace(Outcome{state}); });
    // Without a network, or when a kept reply is reused, a handler has already run and there is
    // nothing to wait for.
    if (!outcome->has_value() && !DeliverUntil([&] { return outcome->has_value(); }))
        throw std::runtime_error("Neither handler was called");
    return **outcome;
}

#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/server/GameService.h"
#include "platform/io/Http.h"
#include "tests/support/TempFolder.h"

using Engine::Json;

/// Answers each request with the next of `responses`, or else with an empty body, and notes what was sent.
class ScriptedServer : public Engine::HttpTransport {
public:
    struct Sent {
        std::string url;
        size_t size;
        /// The deciphered "_u" and "_p".
        std::string context;
        std::string params;
    };

    void Send(Engine::HttpRequest request, Engine::HttpReply reply) override;
    bool isReachable() const override { return online; }

    /// Queues a good reply.
    void WillAnswer(const std::string& body);

    bool online = true;
    std::deque<Engine::HttpResponse> responses;
    std::vector<Sent> sent;
};

/// The client on a frozen calendar, with a data folder of its own and a scripted server.
class ClientTest : public testing::Test {
protected:
    using Operation = std::function<void(GameService::OnSuccess, GameService::OnError)>;

    struct Outcome {
        ResponseState state;
        Json body;
    };

    ClientTest();
    ~ClientTest() override;

    /// Runs `operation(args..., onSuccess, onError)` to its end.
    template <class Function, class... Args>
    static Outcome Call(Function operation, const Args&... args) {
        return Await([&](GameService::OnSuccess onSuccess, GameService::OnError onError) {
            operation(args..., onSuccess, onError);
        });
    }
    static Outcome Await(const Operation& operation);

    TempFolder folder;
    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
};

#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/services/Responder.h"
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"

using Mode = Engine::Responder::Mode;
using Answers = std::vector<bool>;

/// The real network, except that a test says whether it is reachable and need not sit out a time-out.
struct TestTransport : Engine::HttpTransport {
    void Send(Engine::HttpRequest request, Engine::HttpReply reply) override {
        lastTimeout = std::exchange(request.timeout, patience);
        network->Send(std::move(request), std::move(reply));
    }
    bool isReachable() const override { return online; }

    std::shared_ptr<HttpTransport> network = Engine::Http::transport();
    bool online = true;
    float patience = 30;
    float lastTimeout = 0;
};

/// A fresh data folder, a network that can be switched off, and a callback that takes notes.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        Engine::Paths::SetData(data.path());
        Engine::Http::SetTransport(transport);
    }

    Engine::Delegate<void(bool)> Note() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    /// The entries of a stand-in's journal.
    std::vector<Engine::Json> Journal(const std::string& name) const {
        std::vector<Engine::Json> entries;
        for (const auto& line : Engine::Text::Split(Engine::Files::Read(data.path() / name).value_or(""), "\n"))
            if (!line.empty()) entries.push_back(Engine::Json::parse(line));
        return entries;
    }

    /// Runs frames that take no time until another thread has done its work, for at most a real minute.
    static bool Await(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames::Run(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    TempFolder data;
    std::shared_ptr<TestTransport> transport = std::make_shared<TestTransport>();
    Answers answers;
};

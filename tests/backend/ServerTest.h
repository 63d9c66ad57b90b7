#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "backend/Server.h"
#include "backend/Staging.h"
#include "platform/base/Json.h"

using Engine::Json;

/// Speaks the wire to a server on a frozen clock, with one player signed in. It shares no code with the game's client.
class ServerTest : public testing::Test {
protected:
    static constexpr const char* KEY = "0123456789abcdef";
    static constexpr const char* PLAYER_ID = "5f0c1d7e9a2b4c6d8e0f1a3b5c7d9e1f";

    /// The clock stands at noon on Wednesday, 7 January 2026.
    ServerTest();

    static constexpr int STAGE_FOOD = 35;

    /// Every stage holds 35 foods, all in the middle, and no clear is sooner than 5 s. Unless `rules` say otherwise, a
    /// play log may be a day longer than its run, so that the clock need not be moved for each.
    static Backend::ServerSettings Settings(const Json& rules = nullptr, const std::string& database = ":memory:");
    /// Replaces the server, and signs in to it.
    void Restart(const Backend::ServerSettings& settings);
    static void Skip(std::chrono::seconds time);

    static std::string Encipher(const std::string& text);
    /// `params` and `context` are already joined and escaped.
    static std::string Form(const std::string& params, const std::string& version = "1.0.0",
                            const std::string& context = "market=1");
    /// An envelope's body, or {"code": n} for a refusal.
    static Json Open(const std::string& envelope);

    std::string SignIn(const std::string& playerId, const std::string& name = "Ada");
    /// As the signed-in player, to "/api/" + `path`.
    Json Try(const std::string& path, const std::string& params = "");
    /// Throws on a refusal.
    Json Ask(const std::string& path, const std::string& params = "");
    /// 0 when the request was accepted.
    int CodeOf(const std::string& path, const std::string& params = "");

    /// A play log with that much food, each placed before it is eaten, and, unless `clearTime` is 0, a clear after so
    /// many milliseconds, which eats the rest of the stage's food as it ends. It fits stages; an endless run's death is
    /// told by `EndlessLogWriter::Meals`.
    static std::string Log(int food, int clearTime = 0, int turns = 0);
    /// A clear of a stage; its play log eats every food, of which the finish claims `food`.
    static std::string Clear(int stage, int food = 10, int time = 20'000);
    static std::string Death(int stage, int food, int score = 0);
    Json ClearStage(int stage, int food = 10);
    Json PlayEndless(int score);
    void WatchVideo(int pid);

    void Arrange(const Json& changes) { Backend::Staging::Change(*server, PLAYER_ID, changes); }
    int coins();
    int rubies();
    int lives();
    int tickets();
    /// Every row of every table.
    std::string Everything();

    std::unique_ptr<Backend::Server> server;
    std::string token;
};

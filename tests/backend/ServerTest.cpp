/*
 * Implements the fixture that builds a server, enciphers requests for it, opens its replies and
 * makes up play logs. A request goes from Ask or CodeOf through Try, which adds the current token,
 * to Form, which enciphers the fields, and the server's envelope comes back through Open. Restart
 * must have run before any request, since it sets both the server and the token, and the
 * constructor sees to that.
 */
#include "tests/backend/ServerTest.h"

#include "PlayLog_generated.h"
#include "backend/Staging.h"
#include "platform/base/WallClock.h"
#include "platform/base/text/Format.h"
#include "platform/io/Base64.h"
#include "platform/io/HttpForm.h"
#include "tests/backend/EndlessLogWriter.h"

using namespace Engine;
using namespace std::chrono;

ServerTest::ServerTest() {
    // The clock is frozen before the server exists, so that the sign-in in Restart already happens
    // at the fixed time.
    WallClock::Freeze(sys_days(2026y / January / 7) + 12h);
    Restart(Settings());
}

Backend::ServerSettings ServerTest::Settings(const Json& rules, const std::string& database) {
    Json changes = {{"finishLatitude", 86'400}};
    // Keys in the given rules win over the fixture's own; the default null is not an object and
    // changes nothing.
    if (rules.is_object()) changes.update(rules);
    Backend::ServerSettings settings{
        .database = database, .cipherKey = KEY, .rules = Backend::Rules::Load(changes), .acceptTestReceipts = true};
    // Set after the rules are loaded, so these stages replace whatever Load put there.
    settings.rules.play.stages.assign(150,
                                      {.food = STAGE_FOOD,
                                       .shortestClear = 5,
                                       .extent = {-5000, -5000, 5000, 5000},
                                       .foods = std::vector(STAGE_FOOD, Backend::PlayLimits::Pickup{.reach = 50})});
    return settings;
}

void ServerTest::Restart(const Backend::ServerSettings& settings) {
    // The old server goes before the new one is made, so the two never have the same database file
    // open together. An in-memory database starts empty again.
    server.reset();
    server = std::make_unique<Backend::Server>(settings);
    token = SignIn(PLAYER_ID);
}

void ServerTest::Skip(seconds time) {
    WallClock::Advance(time);
}

std::string ServerTest::Encipher(const std::string& text) {
    return Base64::ToWebSafe(Base64::Encode(Rijndael256(KEY).Encrypt(text)));
}

std::string ServerTest::Form(const std::string& params, const std::string& version, const std::string& context) {
    HttpForm form;
    return form.AddField("cv", version).AddField("_u", Encipher(context)).AddField("_p", Encipher(params)).body();
}

Json ServerTest::Open(const std::string& envelope) {
    const Json reply = Json::parse(envelope);
    if (reply.at("c") != 0) return {{"code", reply.at("c")}};
    // Undoes Encipher in reverse order. Passing c_str() ends the text at its first zero byte, so
    // that padding zeros behind the JSON would not reach the parser.
    return Json::parse(Rijndael256(KEY).Decrypt(Base64::Decode(Base64::FromWebSafe(reply.at("b"))).value()).c_str());
}

std::string ServerTest::SignIn(const std::string& playerId, const std::string& name) {
    return Open(server->Handle("/api/token", Form("playerId=" + playerId + "&playerName=" + name))).at("token");
}

Json ServerTest::Try(const std::string& path, const std::string& params) {
    return Open(server->Handle("/api/" + path, Form("token=" + token + (params.empty() ? "" : "&") + params)));
}

Json ServerTest::Ask(const std::string& path, const std::string& params) {
    Json body = Try(path, params);
    if (body.contains("code")) throw std::runtime_error(path + " was refused: " + body.dump());
    return body;
}

int ServerTest::CodeOf(const std::string& path, const std::string& params) {
    return Try(path, params).value("code", 0);
}

// Times in the log are hundredths of a second, while clearTime is in milliseconds. Log(10, 20'000)
// places foods at 1, 51 and so on to 451 and eats them at 26 to 476; the other 25 foods and the
// clear then all fall at 2000.
std::string ServerTest::Log(int food, int clearTime, int turns) {
    using namespace Tavrin::PLOG;
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<Tavrin::PLOG::Log>> events;
    // Taps in quick succession, each onto the circle that touches the last where the head is: the one below the start
    // and the start's again, their centres two turn radii apart, in hundredths of a pixel. The head is then a turn's
    // radius below the middle, and the food waits until it can be there.
    for (int i = 0; i < turns; ++i) events.push_back(CreateLog(builder, i % 2 ? 1 : 2, 1, 0, i % 2 ? 0 : -26'640));
    const int firstFood = turns > 0 ? 60 : 0;
    // Each food is placed in the middle half a second after the one before, and eaten a quarter of a second later.
    int time = 0;
    for (int i = 0; i < food; ++i) {
        events.push_back(CreateLog(builder, 21, time = firstFood + 50 * i + 1));
        events.push_back(CreateLog(builder, 11, time += 25));
    }
    // Keeps the events in order of time: the end comes no earlier than the last food eaten, even
    // when clearTime is shorter or 0.
    time = std::max(time, clearTime / 10);
    // A clear eats what is left of the stage's food as it ends.
    for (int i = food; clearTime && i < STAGE_FOOD; ++i) events.push_back(CreateLog(builder, 11, time));
    events.push_back(CreateLog(builder, clearTime ? 32 : 31, time));
    FinishPlayLogBuffer(builder, CreatePlayLogDirect(builder, &events));
    return Base64::ToWebSafe(Base64::Encode({reinterpret_cast<char*>(builder.GetBufferPointer()), builder.GetSize()}));
}

std::string ServerTest::Clear(int stage, int food, int time) {
    return FormatInvariant("clear=1&stage={0}&score={1}&food={2}&logd={3}", stage, time, food, Log(food, time));
}

std::string ServerTest::Death(int stage, int food, int score) {
    return FormatInvariant("clear=0&stage={0}&score={1}&food={2}&logd={3}", stage, score, food,
                           stage == 0 ? EndlessLogWriter::Meals(food) : Log(food));
}

Json ServerTest::ClearStage(int stage, int food) {
    Ask("game/start", "stage=" + std::to_string(stage));
    return Ask("game/finish", Clear(stage, food));
}

Json ServerTest::PlayEndless(int score) {
    // Opens the endless mode and refills the tickets on each call, so that a test can play any
    // number of runs.
    Arrange({{"cleared", 3}, {"tickets", 3}});
    Ask("endless/start", "stage=0");
    // A food is worth at most 10 points, so the count is rounded up: 99 points need 10 foods and
    // 200 need 20.
    return Ask("endless/finish", Death(0, (score + 9) / 10, score));
}

void ServerTest::WatchVideo(int pid) {
    const std::string product = "pid=" + std::to_string(pid);
    // The inner request runs first, and its payload is what the verification has to hand back.
    Ask("ads/verify", product + "&payload=" + Ask("ads/prepare", product)["payload"].get<std::string>());
}

int ServerTest::coins() {
    // This and the three below send a real request, so they see what time has refilled up to now.
    return Ask("ping")["money"]["coin"];
}

int ServerTest::rubies() {
    return Ask("ping")["money"]["ruby"];
}

int ServerTest::lives() {
    return Ask("ping")["items"]["20100"]["amount"];
}

int ServerTest::tickets() {
    return Ask("ping")["items"]["20200"]["amount"];
}

std::string ServerTest::Everything() {
    return Backend::Staging::Dump(*server);
}

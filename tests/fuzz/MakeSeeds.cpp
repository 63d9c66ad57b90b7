// Writes the seed corpora of the fuzz targets from real inputs: forms, replies, links, feeds, snapshots and stored
// blocks, each made by the code that makes them in the game. Run it with the folder of the targets:
//
//     build/fuzz/bin/fuzz-seeds tests/fuzz

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "backend/Server.h"
#include "framework/services/snapshot/DataSnapshot.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "framework/storage/prefs/SafeData.h"
#include "game/model/logs/PlayLog.h"
#include "game/server/PlayState.h"
#include "platform/base/Config.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "platform/base/WallClock.h"
#include "platform/io/Base64.h"
#include "platform/io/HttpForm.h"
#include "platform/io/Preferences.h"
#include "platform/io/Rijndael256.h"
#include "platform/io/Url.h"
#include "tests/fuzz/Fuzzing.h"

using namespace Engine;
using namespace Tavrin;
namespace fs = std::filesystem;

namespace {

// `Form` enciphers with this key and the server in `ReplySeeds` is given the same one; if they
// differed, it could not read the requests.
constexpr const char* KEY = "0123456789abcdef";
// Sent enciphered as `_u` by `Form`, but written in plain text as the second line of most server
// seeds.
constexpr const char* CONTEXT = "market=1&os_type=1&country=JP&language=ja&vesion=1.0.0&uid=&hid=";

// Set by `main` before the first `Write`, which builds its paths on it.
fs::path root;

// Puts the content in `<root>/<target>/seeds/<name>.txt` and replaces what an earlier run left
// there. Binary mode keeps the bytes as they are, since line breaks separate the parts of many
// seeds.
void Write(const std::string& target, const std::string& name, const std::string& content) {
    const fs::path folder = root / target / "seeds";
    fs::create_directories(folder);
    std::ofstream(folder / (name + ".txt"), std::ios::binary) << content;
}

// A slash in a name would lead into a folder that `Write` does not make: `shop/coin/list` becomes
// `shop-coin-list`.
std::string SafeName(std::string text) {
    for (char& c : text)
        if (c == '/') c = '-';
    return text;
}

// The web-safe alphabet comes last, so `Decipher` has to undo it first.
std::string Encipher(std::string_view text) {
    return Base64::ToWebSafe(Base64::Encode(Rijndael256(KEY).Encrypt(text)));
}

std::string Decipher(const std::string& text) {
    // Going through `c_str()` ends the text at the first zero byte, which drops any zeros that
    // fill up the last block. The text must be valid Base64, because the decoded result is used
    // unchecked.
    return Rijndael256(KEY).Decrypt(*Base64::Decode(Base64::FromWebSafe(text))).c_str();
}

// Only the version travels in the clear; the context and the parameters are enciphered separately,
// as two fields.
std::string Form(const std::string& params) {
    return HttpForm().AddField("cv", "1.0.0").AddField("_u", Encipher(CONTEXT)).AddField("_p", Encipher(params)).body();
}

std::string PlayLogText(int food, bool clear) {
    // The log is shared, and `Requests` makes two of them in a row, so a new play is begun before
    // anything is added.
    GameService::BeginPlay();
    GameService::PLAY_LOG().SetElapsed(12.345f);
    for (int i = 0; i < food; ++i) GameService::PLAY_LOG().AddHitFood({i, 1, 0});
    // The closing entry has to agree with the `clear` parameter that is sent along with the log.
    clear ? GameService::PLAY_LOG().AddClear({}) : GameService::PLAY_LOG().AddDead({});
    return GameService::PLAY_LOG().ToBase64();
}

/// Each path with parameters that a real client sends, in the order that a player's day would take them.
std::vector<std::pair<std::string, std::string>> Requests() {
    // Score requests must match their logs: `food=9` goes with nine foods and a clear, `food=12`
    // below with twelve and a death. The log is escaped because Base64 may hold characters with a
    // meaning of their own among parameters.
    const std::string finish = "clear=1&stage=1&score=12345&food=9&logd=" + Url::Escape(PlayLogText(9, true));
    const std::string endless = "clear=0&stage=0&score=120&food=12&logd=" + Url::Escape(PlayLogText(12, false));
    // The order is more than a story: `ReplySeeds` sends the list to a single server, where a game
    // has to be started before it can be continued, finished or left.
    return {
        {"status", "playerName=Ada&country=JP"},
        {"attend", ""},
        {"ping", ""},
        {"shop/coin/list", ""},
        {"shop/item/list", "cid=20100"},
        {"shop/snake/list", ""},
        {"shop/deco/list", ""},
        {"ads/prepare", "pid=10101"},
        {"shop/coin/buy", "pid=10101"},
        {"shop/item/buy", "pid=20102"},
        {"shop/snake/buy", "pid=40201&sid=101"},
        {"shop/deco/buy", "pid=40301"},
        {"iap/buy", "receipt=first&storeId=coinpack_01"},
        {"game/start", "stage=1"},
        {"shop/continue/list", ""},
        {"game/continue", "pid=30210"},
        {"game/finish", finish},
        {"game/claim", "pid=30501"},
        {"game/exit", ""},
        {"game/next", "stage=2"},
        {"game/retry", "stage=2"},
        {"game/use", "pid=20200"},
        {"endless/start", "stage=0"},
        {"endless/finish", endless},
        {"endless/retry", "stage=0"},
        {"endless/exit", ""},
        {"game/rank", ""},
        {"game/season", "mode=1"},
    };
}

void ServerSeeds() {
    // Three lines: path, context, parameters. `$token` is written literally, as no session exists
    // here. `ping`, which has no parameters, ends in `token=$token` without a trailing `&`.
    for (const auto& [path, params] : Requests())
        Write("server", SafeName(path),
              path + "\n" + CONTEXT + "\ntoken=$token" + (params.empty() ? "" : "&") + params);
    Write("server", "token", std::string("token\n") + CONTEXT + "\nplayerId=5f0c1d7e9a2b&playerName=Ada&country=JP");
    Write("server", "error", std::string("error\n") + CONTEXT + "\nlog=" + Url::Escape(R"({"reason": "a test"})"));
    // Unlike the others, this seed holds the form as it is sent, already enciphered, under a first
    // line that starts with `raw`.
    Write("server", "raw-token", "raw /api/token\n" + Form("playerId=5f0c1d7e9a2b&playerName=Ada"));
}

/// The real server's replies to the same requests, with the name of the client's operation.
void ReplySeeds() {
    // The names on the right must be ones that the replies target looks up in its `Operations`; it
    // rejects an input with an unknown name. Several paths are left out on purpose of writing, yet
    // are still asked below.
    const std::map<std::string, std::string> operations{{"status", "status"},
                                                        {"attend", "attend"},
                                                        {"ping", "ping"},
                                                        {"shop/coin/list", "coins"},
                                                        {"shop/item/list", "items"},
                                                        {"shop/snake/list", "snakes"},
                                                        {"shop/deco/list", "decos"},
                                                        {"shop/continue/list", "continues"},
                                                        {"shop/snake/buy", "buy"},
                                                        {"game/continue", "continue"},
                                                        {"game/claim", "claim"},
                                                        {"game/use", "use"},
                                                        {"ads/prepare", "prepare"},
                                                        {"game/start", "start"},
                                                        {"game/finish", "finish"},
                                                        {"endless/start", "endless"},
                                                        {"endless/finish", "endless-finish"},
                                                        {"game/rank", "rank"},
                                                        {"game/season", "season"},
                                                        {"iap/buy", "store"}};
    // The database lives in memory and the seed is fixed, so each run starts from the same empty
    // server. Test receipts are accepted because `iap/buy` sends a made-up one.
    Backend::Server server({.database = ":memory:",
                            .cipherKey = KEY,
                            .rules = Backend::Rules::Load(nullptr),
                            .acceptTestReceipts = true,
                            .seed = 1});
    const auto ask = [&](const std::string& path, const std::string& params) {
        return Json::parse(server.Handle("/api/" + path, Form(params)));
    };
    const Json signedIn = ask("token", "playerId=5f0c1d7e9a2b&playerName=Ada");
    Write("replies", "token", "token\n" + Decipher(signedIn.at("b")));
    // Signing in comes first: the requests below all carry the token from this reply.
    const std::string token = Json::parse(Decipher(signedIn.at("b"))).at("token");
    for (const auto& [path, params] : Requests()) {
        // Asked before the lookup, so that paths without an operation, such as `shop/coin/buy`,
        // still change the player's state for the requests after them.
        const Json reply = ask(path, "token=" + token + (params.empty() ? "" : "&") + params);
        const auto operation = operations.find(path);
        if (operation == operations.end()) continue;
        // A good body is written deciphered, since the target wraps it in an envelope of its own.
        // A refusal is kept whole under `raw`, for example as `start-refused`, so that its code
        // and message survive.
        if (reply.at("c") == 0)
            Write("replies", operation->second, operation->second + "\n" + Decipher(reply.at("b")));
        else
            Write("replies", operation->second + "-refused", "raw " + operation->second + "\n" + reply.dump());
    }
}

void LinkSeeds() {
    // Measured against the target's list: the first callback is on it, the second differs from an
    // entry only in its query, the third has another host, and the fourth names a user. Escaping
    // keeps a callback's own `?` and `&` inside its parameter.
    const std::pair<const char*, std::string> links[] = {
        {"allowed", "slinkwell://open?wallet=0xabc&callback=" + Url::Escape("https://example.org/back")},
        {"query",
         "slinkwell://open?callback=" + Url::Escape("http://127.0.0.1:8080/hand/off?from=game&x=1") + "&wallet=w#top"},
        {"stranger", "https://example.org/open?wallet=w&callback=" + Url::Escape("https://evil.example/back")},
        {"user", "slinkwell://open?wallet=w&callback=" + Url::Escape("https://me@example.org/back")},
    };
    for (const auto& [name, link] : links) Write("links", name, link);
}

void PromotionSeeds() {
    const Json app{{"a", "org.example.tide"},
                   {"i", "tide"},
                   {"s", "tide://"},
                   {"w", 3},
                   {"n", "Tide"},
                   {"d", "Waves"},
                   {"l", "https://example.org/tide"},
                   {"t", "https://example.org/t.png"},
                   {"b", "https://example.org/b.png"},
                   {"p", "https://example.org/p.png"},
                   {"c", "https://example.org/c.mp4"},
                   {"r", 1},
                   {"e", "bonus"}};
    Json other = app;
    // The second app differs where readers may stumble: `w` is text instead of a number, and `l`
    // has a scheme that is not a web one. The other keys are copied from the first.
    other.update({{"i", "mill"}, {"a", "org.example.mill"}, {"w", "2"}, {"r", 2}, {"l", "market://details?id=m"}});
    Write("promotion", "feed", Json{{"p", {app, other}}}.dump());
    // An empty list is still a well-formed feed and leads to the branch of the target with nothing
    // to draw.
    Write("promotion", "empty", Json{{"p", Json::array()}}.dump());
}

void SnapshotSeeds() {
    DataSnapshot snapshot;
    // The values mix in punctuation, a letter outside ASCII and, in the list of tags, an empty
    // text, so the seed shows how each is carried.
    snapshot.SetString("name", "a|b:c;é");
    snapshot.SetInt("coins", 7, false);
    snapshot.SetFloat("speed", -1.5f);
    snapshot.SetBool("muted", true, false);
    snapshot.SetFloatArray("times", {0.25f, 2});
    snapshot.SetIntArray("snakes", {1, -2});
    snapshot.SetBoolArray("seen", {true, false});
    snapshot.SetStringArray("tags", {"x;y", ""});
    snapshot.SetFileContents("notes/day.txt", "dear diary");
    const std::string text = snapshot.ToString();
    // `ToString` gives Base64. The first seed holds the decoded text, which is easier to mutate in
    // a meaningful way; the second keeps the encoded form under `raw`.
    Write("snapshot", "every-kind", ConvertUtil::Base64ToString(text));
    Write("snapshot", "raw", "raw\n" + text);
}

void StorageSeeds() {
    namespace Prefs = EncryptedPlayerPrefs;
    // Reads back, through the plain preferences, the text that `Prefs` stored under the same name,
    // so the value has to be set before this is called.
    const auto stored = [](const std::string& name) {
        Write("storage", name, "text\n" + Preferences::GetString(name));
    };
    Prefs::SetIntArray("ints", {1, -2, 300000});
    Prefs::SetFloatArray("floats", {0.25f, -2});
    // Nine flags, one more than fit in the bits of a single byte.
    Prefs::SetBoolArray("bools", {true, false, true, true, false, false, true, false, true});
    Prefs::SetStringArray("texts", {"x|y", "", "é"});
    Prefs::SetVector3Array("vectors", {{1, 2, 3}});
    Prefs::SetColorArray("colors", {{1, 0.5f, 0, 1}});
    Prefs::SetDateTimeArray("dates", {DateTime::FromParts(2026, 1, 7, 12)});
    Prefs::SetTimeSpanArray("spans", {TimeSpan::FromSeconds(90.5)});
    Prefs::SetDateTime("date", DateTime::FromParts(2026, 1, 7, 12));
    Prefs::SetTimeSpan("span", TimeSpan::FromSeconds(3600));
    for (const char* name : {"ints", "floats", "bools", "texts", "vectors", "colors", "dates", "spans", "date", "span"})
        stored(name);
    // The last number has thirty digits, far beyond 64 bits, to lead a reader into the overflow
    // that `Tolerating` lets pass.
    for (const char* value : {"42", "3.142", "-1", "123456789012345678901234567890"})
        Write("storage", std::string("cipher-") + value, std::string("cipher\n") + value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: fuzz-seeds FOLDER_OF_THE_TARGETS\n";
        return 2;
    }
    root = argv[1];
    // Preferences and the server's records need a folder before any seed is made; this one is
    // removed when the program ends.
    Paths::SetData(Fuzzing::Scratch());
    // A fixed clock keeps the time from changing the seeds between runs. It is the same moment
    // from which the replies target starts counting.
    WallClock::Freeze(std::chrono::sys_days(std::chrono::January / 7 / 2026) + std::chrono::hours(12));
    // Has to come before the seeds, since the code that makes them takes its keys from the
    // configuration.
    Fuzzing::ConfigureKeys();
    ServerSeeds();
    ReplySeeds();
    LinkSeeds();
    PromotionSeeds();
    SnapshotSeeds();
    StorageSeeds();
    return 0;
}

/*
 * Asks time servers one after another over UDP until one reply yields a time, then keeps that
 * clock running by adding the real time elapsed. DoFetch is the outer loop: it starts a query when
 * none is in flight, then sleeps. DoWaitResponse watches the query frame by frame, scores the
 * server and sets isFetched, which ends the loop. Both routines work on the same request, so
 * ClearRequestThread stops the waiting one before it drops the query.
 */
#include "framework/services/time/NTPService.h"

#include <algorithm>

#include "framework/services/time/NTPServers.h"
#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"
#include "platform/scene/Time.h"

namespace Tavrin {
namespace {

using Engine::DateTime;

constexpr size_t PACKET_SIZE = 48;
/// No leap warning, version 3, client mode.
constexpr char QUERY_HEADER = 0x1B;
constexpr size_t TRANSMIT_SECONDS_AT = 40;
constexpr size_t TRANSMIT_FRACTION_AT = 44;
constexpr int EPOCH_YEAR = 1900;

// Reads four bytes, highest first: 00 00 01 02 gives 258. The 64-bit result keeps large words
// positive and leaves room to multiply by 1000.
int64_t BigEndianWord(std::string_view packet, size_t at) {
    int64_t word = 0;
    for (const unsigned char byte : packet.substr(at, 4)) word = word << 8 | byte;
    return word;
}

/// In UTC. None for a part of a packet, and for one that carries no time.
std::optional<DateTime> TransmitTime(std::string_view packet) {
    if (packet.size() < PACKET_SIZE) return std::nullopt;
    // The fraction counts in units of 1/2^32 second, so 0x80000000 becomes 0x80000000 * 1000 >> 32
    // = 500 milliseconds.
    const int64_t milliseconds =
        BigEndianWord(packet, TRANSMIT_SECONDS_AT) * 1000 + (BigEndianWord(packet, TRANSMIT_FRACTION_AT) * 1000 >> 32);
    const DateTime time = DateTime::FromParts(EPOCH_YEAR, 1, 1, 0, 0, 0, DateTime::Kind::Utc) +
                          Engine::TimeSpan{milliseconds * (Engine::TimeSpan::TICKS_PER_SECOND / 1000)};
    // A zero timestamp lands on the first day of 1900, so that year stands for no time at all.
    return time.year() == EPOCH_YEAR ? std::nullopt : std::optional(time);
}

} // namespace

void NTPService::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, timeout, port);
    fields.AddAction("Init", {this, &NTPService::Init});
    fields.AddAction("Clear", {this, &NTPService::Clear});
}

void NTPService::Init() {
    isInited = true;
    LoadScores();
    MakeServerList();
}

void NTPService::Fetch(OnFetched callback, bool forceFetch) {
    if (isFetched && !forceFetch) return callback(now());
    if (!isInited) Init();
    Clear();
    onFetched = std::move(callback);
    isFetched = false;
    fetchRoutine = Engine::Routines::Start(this, DoFetch());
}

DateTime NTPService::now() const {
    return isFetched ? ntpDateTime.AddSeconds(Engine::Time::realNow() - receivedTime).ToLocalTime() : DateTime::Now();
}

void NTPService::Clear() {
    fetchRoutine.Stop();
    ClearRequestThread();
}

void NTPService::LoadScores() {
    scores.clear();
    for (const std::string& entry : Engine::Text::Split(EncryptedPlayerPrefs::GetString(NTP_SERVER_SCORE), "|")) {
        const std::vector<std::string> halves = Engine::Text::Split(entry, ":");
        if (halves.size() != 2) continue;
        if (const auto score = Engine::TryParse<int>(halves[1], Engine::Culture::Invariant()))
            scores[halves[0]] = std::clamp(*score, -MAX_SCORE, MAX_SCORE);
    }
}

void NTPService::SaveScores() const {
    std::string text;
    for (const auto& [server, score] : scores) text += Engine::FormatInvariant("|{0}:{1}", server, score);
    EncryptedPlayerPrefs::SetString(NTP_SERVER_SCORE, text);
}

// A new server starts at 100, so one failure takes it to 93 and one answer to 111.
void NTPService::ChangeScore(int change) {
    scores[host] = std::clamp(scores[host] + change, -MAX_SCORE, MAX_SCORE);
}

void NTPService::MakeServerList() {
    const NTPServers& lists = NTPServers::instance();
    servers.clear();
    for (const std::string& server : DeviceUtil::IsChina() ? lists.chinaServers : lists.globalServers)
        servers.push_back({server, scores.emplace(server, int(BASE_SCORE)).first->second});
    // The stable sort leaves servers with equal scores in their configured order.
    std::ranges::stable_sort(servers, std::greater(), &NTPServer::score);
    SaveScores();
}

Engine::Routine NTPService::DoFetch() {
    while (!isFetched) {
        if (!request && DeviceUtil::CanUseInternet()) TryRequest();
        // An answer that arrives during this sleep is passed on only when the sleep ends, so the
        // callback can come up to `timeout` seconds after it.
        co_await Engine::RealSeconds(float(timeout));
    }
    ClearRequestThread();
    std::exchange(onFetched, nullptr)(now());
}

void NTPService::TryRequest() {
    ClearRequestThread();
    // When each server has had its turn, the list is made again with the changed scores, and a new
    // pass begins.
    if (servers.empty()) MakeServerList();
    if (servers.empty()) return;
    host = servers.front().host;
    servers.pop_front();
    SaveScores();

    std::string query(PACKET_SIZE, '\0');
    query[0] = QUERY_HEADER;
    request.emplace(host, port, query, std::chrono::seconds(timeout));
    responseRoutine = Engine::Routines::Start(this, DoWaitResponse());
}

Engine::Routine NTPService::DoWaitResponse() {
    do co_await Engine::NextFrame();
    while (!request->isDone());
    const std::optional<std::string> answer = request->answer();
    // The answer is taken out before this reset, which is what lets DoFetch send the next query.
    request.reset();

    const std::optional<DateTime> time = TransmitTime(answer.value_or(""));
    ChangeScore(time ? INCR_SCORE : -DECR_SCORE);
    // A silent server is marked down in memory only; a later save, such as the one in TryRequest,
    // writes it.
    if (answer) SaveScores();
    if (!time) co_return;
    receivedTime = Engine::Time::realNow();
    ntpDateTime = *time;
    isFetched = true;
}

void NTPService::ClearRequestThread() {
    responseRoutine.Stop();
    request.reset();
}

} // namespace Tavrin

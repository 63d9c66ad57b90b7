#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/runtime/singletons/SingletonMB.h"
#include "platform/base/text/DateTime.h"
#include "platform/io/UdpQuery.h"

namespace Tavrin {

/// A clock that the player cannot set, fetched over SNTP from the servers of `NTPServers`.
///
/// Each server has a score, kept between launches, which rises when it answers and falls when it does not. They are
/// asked one at a time, the best first, until one answers or `Clear` is called.
class NTPService : public SingletonMB<NTPService> {
public:
    static constexpr const char* NTP_SERVER_SCORE = "_NTP_SERVER_SCORE";
    static constexpr int BASE_SCORE = 100;
    static constexpr int INCR_SCORE = 11;
    static constexpr int DECR_SCORE = 7;
    static constexpr int MAX_SCORE = 9999;

    using OnFetched = Engine::Delegate<void(Engine::DateTime)>;

    void Describe(Engine::Fields& fields) override;

    /// Loads the scores and ranks the servers. `Fetch` does so if nobody has.
    void Init();
    /// Answers at once when a time is known, unless forced to ask again. It takes the place of a fetch under way.
    void Fetch(OnFetched callback, bool forceFetch = false);
    /// Local time: the fetched time plus the real time since, or until then the device's.
    Engine::DateTime now() const;
    /// Stops asking. A time that was fetched stays.
    void Clear();

    /// In seconds: how long a server has to answer, and the time between rounds.
    int timeout = 3;
    uint16_t port = 123;
    bool isFetched = false;

protected:
    void OnApplicationQuit() override { Clear(); }

private:
    struct NTPServer {
        std::string host;
        int score;
    };

    void LoadScores();
    void SaveScores() const;
    void ChangeScore(int change);
    void MakeServerList();
    Engine::Routine DoFetch();
    void TryRequest();
    Engine::Routine DoWaitResponse();
    void ClearRequestThread();

    bool isInited = false;
    nlohmann::ordered_map<std::string, int> scores;
    /// Those still to be asked in this pass.
    std::deque<NTPServer> servers;
    Engine::RoutineHandle fetchRoutine, responseRoutine;
    std::string host;
    /// The query in flight.
    std::optional<Engine::UdpQuery> request;
    double receivedTime = 0;
    Engine::DateTime ntpDateTime;
    OnFetched onFetched;
};

} // namespace Tavrin

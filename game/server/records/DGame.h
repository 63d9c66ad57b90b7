#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

/// The running play, as the server opened it.
struct DGame {
    std::string tx;
    int season = 0;
    bool seasonEnded = false;
    int start = 0;
    int count = 0;
    /// Continues used.
    int retry = 0;
    std::string seed;
    int level = 0;
    bool tutorial = false;
    std::vector<int> blocks;
    std::string board;

    bool isEmpty() const { return seed.empty(); }
    void SetSeasonEnd() { seasonEnded = true; }
    void Reset() { seed.clear(); }

    /// An object without a seed only clears the seed.
    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

/// The last finished play, as the server scored it.
struct DGameResult {
    int level = 0;
    int score = 0;
    int recordLevel = 0;
    int recordScore = 0;
    int seasonLevel = 0;
    int seasonScore = 0;
    bool seasonEnded = false;

    bool isEmpty() const { return score < 0; }
    void Reset() { score = -1; }

    /// An object without a score only empties the record.
    void Refresh(const Engine::Json& object);
    Engine::Json ToJSON() const;
};

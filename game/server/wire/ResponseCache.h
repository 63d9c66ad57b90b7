#pragma once

#include <nlohmann/json.hpp>

#include "platform/base/Json.h"

/// A reply's body, kept with the moment at which it was stored or last brought up to date.
struct ResponseCache {
    explicit ResponseCache(Engine::Json body);

    /// Stamps it anew.
    void Update();
    void Update(Engine::Json newBody);

    /// While the "remainTime" of the body's object `part` has more than a few seconds to run, takes the time that has
    /// passed off it and answers true.
    bool CountDown(const char* part);
    bool IsYoungerThan(int seconds) const;

    Engine::Json body;
    /// Unix seconds.
    int time = 0;
    float realtimeSinceStartup = 0;
};

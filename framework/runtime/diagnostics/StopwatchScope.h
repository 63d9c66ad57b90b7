#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "framework/runtime/events/Multicast.h"
#include "platform/base/text/TimeSpan.h"

namespace Tavrin {

/// Measures the real time until it is disposed of or goes out of scope, and reports it.
class StopwatchScope {
public:
    using OnStartCallback = Engine::Delegate<void(const std::string& name)>;
    using OnCompleteCallback = Engine::Delegate<void(const std::string& name, Engine::TimeSpan elapsed)>;

    static inline Multicast<const std::string&> OnStart;
    /// Hears the scopes that have no callback of their own.
    static inline Multicast<const std::string&, Engine::TimeSpan> OnComplete;

    /// `useSimpleLogger` has the log listen to `OnComplete` from now on, unless somebody already does.
    explicit StopwatchScope(std::string name, bool useSimpleLogger = false);
    /// Not announced to `OnStart`.
    template <std::convertible_to<OnCompleteCallback> Callback>
    StopwatchScope(std::string name, Callback onComplete) : name(std::move(name)), onComplete(std::move(onComplete)) {}
    StopwatchScope(const StopwatchScope&) = delete;
    ~StopwatchScope();

    /// A second call reports the same time again, to `OnComplete`.
    void Dispose();

private:
    std::string name;
    OnCompleteCallback onComplete;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::optional<Engine::TimeSpan> elapsed;
};

} // namespace Tavrin

#pragma once

#include <string>
#include <type_traits>

#include "framework/runtime/events/Multicast.h"
#include "platform/base/text/DateTime.h"
#include "platform/scene/Async.h"

/// Wraps a routine so that its start and its end are announced: `co_await WithLog(LoadStage(), "stage")`.
/// What becomes of the notices is up to their subscribers. A routine that fails passes on its exception and is not
/// announced as finished.
namespace Tavrin::AsyncTaskExtension {

inline Multicast<const std::string&> OnStartLog, OnFinishLog, OnStartTimeLog;
/// Also hears how long it took by the wall clock.
inline Multicast<const std::string&, Engine::TimeSpan> OnFinishTimeLog;

namespace Detail {

template <class T>
Engine::Async<T> Between(Engine::Action before, Engine::Async<T> task, Engine::Action after) {
    before();
    if constexpr (std::is_void_v<T>) {
        co_await task;
        after();
    } else {
        T result = co_await task;
        after();
        co_return result;
    }
}

} // namespace Detail

template <class T>
Engine::Async<T> WithLog(Engine::Async<T> task, std::string message) {
    return Detail::Between([message] { OnStartLog.Invoke(message); }, std::move(task),
                           [message] { OnFinishLog.Invoke(message); });
}

template <class T>
Engine::Async<T> WithTimeLog(Engine::Async<T> task, std::string message) {
    const auto start = std::make_shared<Engine::DateTime>();
    const auto before = [start, message] {
        *start = Engine::DateTime::UtcNow();
        OnStartTimeLog.Invoke(message);
    };
    const auto after = [start, message] {
        if (!OnFinishTimeLog.empty()) OnFinishTimeLog.Invoke(message, Engine::DateTime::UtcNow() - *start);
    };
    return Detail::Between(before, std::move(task), after);
}

} // namespace Tavrin::AsyncTaskExtension

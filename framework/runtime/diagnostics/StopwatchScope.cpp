/*
 * Times a named stretch of code on the steady clock and reports it to the scope's own callback or,
 * without one, to the shared OnComplete.
 */
#include "framework/runtime/diagnostics/StopwatchScope.h"

#include "platform/base/Log.h"
#include "platform/base/text/Format.h"

namespace Tavrin {
namespace {

void LogElapsed(const std::string& name, Engine::TimeSpan elapsed) {
    Engine::Log::Info(Engine::Format("[[T]] {0:0.00} ms <== {1}", elapsed.totalMilliseconds(), name));
}

} // namespace

StopwatchScope::StopwatchScope(std::string scopeName, bool useSimpleLogger) : name(std::move(scopeName)) {
    if (useSimpleLogger && OnComplete.empty()) OnComplete.Add(&LogElapsed);
    OnStart.Invoke(name);
}

StopwatchScope::~StopwatchScope() {
    // A scope already disposed of by hand has its elapsed time set and is not reported again.
    if (!elapsed) Engine::Log::Guard([this] { Dispose(); });
}

void StopwatchScope::Dispose() {
    const std::chrono::duration<double> sinceStart = std::chrono::steady_clock::now() - start;
    if (!elapsed) elapsed = Engine::TimeSpan::FromSeconds(sinceStart.count());
    // Emptied before the call, so the callback runs at most once, even if it disposes of the scope
    // itself.
    if (const OnCompleteCallback own = std::exchange(onComplete, nullptr))
        own(name, *elapsed);
    else
        OnComplete.Invoke(name, *elapsed);
}

} // namespace Tavrin

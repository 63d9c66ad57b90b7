/*
 * Gathers log lines through a hook, and guards them with a mutex so that other threads may log
 * meanwhile.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

/// Collects the lines of `least` level or worse that are logged while it lives.
class LogCapture {
public:
    // The hook captures `this`, and `hook` is declared last, so the mutex and the list exist
    // before a line can arrive.
    explicit LogCapture(Engine::LogLevel least = Engine::LogLevel::Error)
        : hook(Engine::Log::AddHook([this, least](Engine::LogLevel level, const std::string& text) {
              const std::lock_guard lock(mutex);
              if (level >= least) captured.push_back(text);
          })) {}
    ~LogCapture() { Engine::Log::RemoveHook(hook); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex);
        return captured;
    }
    bool Contains(std::string_view part) const {
        // Searches the copy from lines(), which takes the lock itself; holding it here too would
        // deadlock.
        return std::ranges::any_of(lines(), [&](const std::string& line) { return line.find(part) != line.npos; });
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;
    int hook;
};

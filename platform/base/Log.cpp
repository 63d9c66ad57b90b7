/*
 * Sends each line to standard error, if its level is high enough, and then to the registered hooks
 * on the calling thread. The hook table is guarded by a mutex and the console level is atomic.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Hook> hooks;
    int lastId = 0;
    std::atomic<LogLevel> consoleLevel = LogLevel::Warning;
};

/// Never destroyed, so that destructors of other statics can still log.
State& state() {
    static State& instance = *new State;
    return instance;
}

// Hooks run from a copy, outside the lock, so a hook may itself add or remove hooks. One removed
// meanwhile can still get the line in progress.
std::map<int, Hook> CopyHooks() {
    const std::lock_guard lock(state().mutex);
    return state().hooks;
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    // Indexed by the level's number, so the order must match LogLevel.
    static constexpr const char* LABELS[] = {"info", "warning", "error", "exception"};
    const std::string line(text);
    if (level >= state().consoleLevel) std::fprintf(stderr, "%s: %s\n", LABELS[int(level)], line.c_str());

    thread_local bool insideHook = false;
    if (insideHook) return;
    insideHook = true;
    // If a hook throws, Guard logs that through Write again; the flag is still set, so that line
    // goes no further than the console.
    for (const auto& entry : CopyHooks()) Guard([&] { entry.second(level, line); });
    insideHook = false;
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void CurrentException() {
    try {
        // Rethrows to learn the type, so this must be called inside a catch block; elsewhere it
        // ends the program.
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "An exception of unknown type");
    }
}

int AddHook(Hook hook) {
    const std::lock_guard lock(state().mutex);
    // Ids start at 1 and are not reused after removal.
    state().hooks.emplace(++state().lastId, std::move(hook));
    return state().lastId;
}

void RemoveHook(int id) {
    const std::lock_guard lock(state().mutex);
    state().hooks.erase(id);
}

void SetConsoleLevel(LogLevel level) {
    state().consoleLevel = level;
}

} // namespace Engine::Log

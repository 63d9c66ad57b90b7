#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The one log. It may be written from any thread. Warnings and worse also go to standard error.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Logs the exception being handled.
void CurrentException();

/// Runs `step`, logging whatever it throws. Answers whether it ran to its end.
template <class Step>
bool Guard(Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        CurrentException();
        return false;
    }
}

/// Sees every line, on the thread that wrote it. Lines written by a hook do not reach the hooks again.
using Hook = std::function<void(LogLevel level, const std::string& text)>;
/// Answers the id that `RemoveHook` takes.
int AddHook(Hook hook);
void RemoveHook(int id);

/// The least level that reaches standard error. The fuzzers raise it, since they feed malformed input by design.
void SetConsoleLevel(LogLevel level);

} // namespace Log
} // namespace Engine

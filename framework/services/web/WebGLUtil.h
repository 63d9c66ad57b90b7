#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/scene/Application.h"

/// What a build for browsers asks of its page, in the form that it takes everywhere else: there is no page, so the
/// answers are fixed and messages go to the log.
namespace Tavrin::WebGLUtil {

inline bool IsMobile() {
    return true;
}

inline void OpenUrl(const std::string& url) {
    Engine::Application::host().OpenUrl(url);
}

inline std::string GetReferrer() {
    return "";
}

inline std::string GetHost() {
    return "";
}

inline std::string GetUrl() {
    return "";
}

inline std::string GetQueryParam(std::string_view /*key*/) {
    return "";
}

inline std::optional<std::string> EvalJS(std::string_view /*code*/) {
    return std::nullopt;
}

inline void Log(std::string_view msg) {
    Engine::Log::Info(msg);
}

inline void LogWarning(std::string_view msg) {
    Engine::Log::Warning(msg);
}

inline void LogError(std::string_view msg) {
    Engine::Log::Error(msg);
}

inline void Alert(std::string_view msg) {
    LogWarning(msg);
}

inline uint32_t GetTotalMemorySize() {
    return 0;
}

inline uint32_t GetTotalStackSize() {
    return 0;
}

inline uint32_t GetStaticMemorySize() {
    return 0;
}

inline uint32_t GetDynamicMemorySize() {
    return 0;
}

inline uint32_t GetUsedMemorySize() {
    return 0;
}

inline uint32_t GetFreeMemorySize() {
    return 0;
}

inline void PrintMemoryStats() {}

} // namespace Tavrin::WebGLUtil

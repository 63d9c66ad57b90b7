#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Config.h"
#include "platform/base/Log.h"
#include "platform/base/text/NumberText.h"

/// What the fuzz targets share. A target answers whatever outside text it is given and checks what must hold for any
/// of it; a broken promise ends the run as a crash, so that libFuzzer keeps the input that showed it.
namespace Fuzzing {

[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "Broken promise: %.*s\n", int(what.size()), what.data());
    std::abort();
}

inline void Expect(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `step`; malformed input may end it only with the errors that readers of stored text name: a wrong format, or
/// too large a number.
template <class Step>
void Tolerating(Step&& step) {
    try {
        step();
    } catch (const Engine::FormatError&) {
    } catch (const std::overflow_error&) {
    }
}

/// The text before the first line break, and what follows it.
inline std::pair<std::string_view, std::string_view> FirstLine(std::string_view input) {
    const size_t end = input.find('\n');
    if (end == input.npos) return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

/// A folder of the process's own, made on first use. Malformed input is logged by design: only errors are shown.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Exception);
        std::string pattern = std::filesystem::temp_directory_path() / "slinkwell-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) Fail("no scratch folder");
        static const struct Remover {
            std::filesystem::path path;
            ~Remover() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        } remover{pattern};
        return std::filesystem::path(pattern);
    }();
    return folder;
}

/// The keys that the game takes from its configuration, of the right lengths.
inline void ConfigureKeys() {
    Engine::Config::Set("ENC_SALT", "0123456789abcdef");
    Engine::Config::Set("TAVRIN_AES_KEY", "0123456789abcdef0123456789abcdef");
    Engine::Config::Set("TAVRIN_AES_IV", "fedcba9876543210");
    Engine::Config::Set("TAVRIN_PREFS_KEY", "abcdefghijklmnopqrstuvwxyz!");
}

} // namespace Fuzzing

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Math.h"

namespace CLI {
class App;
}

/// How one run of the game is set up.
struct ProgramOptions {
    /// Adds `--data-dir`, `--config` and `--size` to a command line.
    void Offer(CLI::App& commandLine);

    /// Empty for the player's own folder.
    std::filesystem::path dataDir;
    /// Laid over the packaged settings.
    std::filesystem::path configFile;
    /// Of the screen, in pixels.
    std::optional<Engine::Vec2i> size;
    /// The link that opened the game.
    std::string link;
    /// With a seed the run repeats exactly: chance starts from it, the calendar stands still unless the caller moves
    /// it, nothing answers from another thread, and no sound is played.
    std::optional<uint32_t> seed;
    /// Where the calendar of a repeatable run starts, in Unix seconds: a launch that goes on from an earlier one sets
    /// it before the game and its server are made, so that the server's clock never runs back. Unset, a fixed date.
    std::optional<int64_t> calendarStart;
};

/*
 * Binds command-line options to the fields of `ProgramOptions`, which must therefore outlive the
 * parsing; the seed and the calendar are not offered here.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace {

constexpr int LONGEST_SCREEN_SIDE = 8192;

Engine::Vec2i ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Engine::Vec2i size;
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // Reaching the end of the text rules out anything trailing: `540x960` passes, while
    // `540x960px`, `540` and `0x960` are refused. Each side may be 1 to 8192.
    if (!stream || !stream.eof() || separator != 'x' || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > LONGEST_SCREEN_SIDE)
        throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 540x960");
    return size;
}

} // namespace

void ProgramOptions::Offer(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataDir, "Where progress is kept")->type_name("DIR");
    commandLine.add_option("--config", configFile, "A JSON object to lay over the settings")->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The size of the screen")
        ->type_name("WxH");
}

/*
 * Reads the command line, opens the window, and runs the game in it, with exit code 1 and a
 * message when an exception ends the run.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "app/Program.h"
#include "platform/render/images/Texture.h"
#include "platform/sdl/Window.h"

int main(int argc, char** argv) {
    ProgramOptions options;
    CLI::App commandLine("Slinkwell, a one-tap snake game", "slinkwell");
    options.Offer(commandLine);
    commandLine.add_option("LINK", options.link, "A link to open the game with");
    // This macro returns from `main` itself on `--help` or a bad option, before any window opens.
    CLI11_PARSE(commandLine, argc, argv);

    // Made first, so that a game that cannot start can still say why where the player looks.
    std::optional<Engine::Window> window;
    try {
        window.emplace("Slinkwell", options.size);
        if (const auto icon = Engine::Texture::Find("app_icon")) window->SetIcon(*icon);
        // Declared inside the `try`, so it is gone before the window in every case.
        Program program(options);
        program.Start();
        window->Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "slinkwell: " << error.what() << '\n';
        if (window) window->ShowError("Slinkwell cannot start", error.what());
        return 1;
    }
}

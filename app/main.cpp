#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Program.h"
#include "platform/render/images/Texture.h"
#include "platform/sdl/Window.h"

int main(int argc, char** argv) {
    ProgramOptions options;
    CLI::App commandLine("Slinkwell, a one-tap snake game", "slinkwell");
    options.Offer(commandLine);
    commandLine.add_option("LINK", options.link, "A link to open the game with");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Engine::Window window("Slinkwell", options.size);
        if (const auto icon = Engine::Texture::Find("app_icon")) window.SetIcon(*icon);
        try {
            Program program(options);
            program.Start();
            window.Run();
            return 0;
        } catch (const std::exception& error) {
            std::cerr << "slinkwell: " << error.what() << '\n';
            window.ShowError("Slinkwell cannot start", error.what());
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "slinkwell: " << error.what() << '\n';
        return 1;
    }
}

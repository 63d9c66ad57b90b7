#pragma once

#include <memory>
#include <string>

#include "app/ProgramOptions.h"
#include "platform/io/FolderLock.h"

namespace Backend {
class EmbeddedTransport;
}
namespace Engine {
class Speakers;
}

/// The whole game, wired together: the one place that chooses its settings, storage, chance, server and services.
/// The window, the journey driver, the benchmarks and the game's tests all start it this way, and then run its frames.
/// A process makes only one.
class Program {
public:
    static constexpr const char* FIRST_SCENE = "SplashLight";
    /// Where the calendar of a repeatable run starts: Monday 7 January 2030, noon UTC.
    static constexpr int64_t REPEATABLE_START = 1894017600;

    /// Throws `std::runtime_error`, with one line for the player, when the settings or the data folder are unusable.
    explicit Program(ProgramOptions options);
    Program(const Program&) = delete;
    /// Sends the quit notice, and saves.
    ~Program();

    /// The scene loads in the next frame.
    void Start(const std::string& scene = FIRST_SCENE);

    /// Null when `API_HOST` names a server elsewhere.
    Backend::EmbeddedTransport* embeddedServer() const { return embedded.get(); }

private:
    bool isRepeatable() const { return options.seed.has_value(); }

    void SetUpTimeAndChance();
    void OpenDataFolder();
    void ConnectServer();
    void InstallServices();
    void StartSound();
    void InstallHooks();

    const ProgramOptions options;
    std::unique_ptr<Engine::FolderLock> lock;
    std::shared_ptr<Backend::EmbeddedTransport> embedded;
    /// Neither the preferences nor the services knew anybody at the start.
    bool knowsNobody = false;
    std::unique_ptr<Engine::Speakers> speakers;
};

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/Program.h"
#include "platform/render/Graphics.h"
#include "platform/sdl/SdlDevice.h"
#include "tools/bench/LaunchProbe.h"

/// Every benchmark finds the game wired and able to draw, on a fresh data folder, with no scene loaded. The launch
/// benchmarks start this program again as a probe, which is the game in a window of its own.
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], LaunchProbe::ARGUMENT) == 0) return LaunchProbe::Run(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::string dataDir = std::filesystem::temp_directory_path() / "slinkwell-bench-XXXXXX";
    if (!mkdtemp(dataDir.data())) return 1;
    auto device = std::make_unique<Engine::SdlDevice>();
    // A window opens its renderer before the first scene; so does this, or the first scene built would pay for it.
    device->outputSize();
    Engine::Graphics::SetDevice(std::move(device));
    {
        const Program program({.dataDir = dataDir, .size = Engine::Vec2i(720, 1280), .seed = 1});
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(dataDir);
}

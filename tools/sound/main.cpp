#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundLibrary.h"

namespace {

/// Sixteen bits, one channel.
void WriteWav(const std::filesystem::path& path, const Engine::Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto write = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(char(value >> 8 * i));
    };
    constexpr int HEADER_BYTES = 36, FORMAT_BYTES = 16, PLAIN_SAMPLES = 1, CHANNELS = 1, SAMPLE_BYTES = 2;
    file << "RIFF";
    write(HEADER_BYTES + samples.size() * SAMPLE_BYTES, 4);
    file << "WAVEfmt ";
    write(FORMAT_BYTES, 4);
    write(PLAIN_SAMPLES, 2);
    write(CHANNELS, 2);
    write(Engine::SAMPLE_RATE, 4);
    write(Engine::SAMPLE_RATE * SAMPLE_BYTES, 4);
    write(SAMPLE_BYTES, 2);
    write(SAMPLE_BYTES * 8, 2);
    file << "data";
    write(samples.size() * SAMPLE_BYTES, 4);
    for (float sample : samples) write(Engine::RoundToInt(sample * INT16_MAX), SAMPLE_BYTES);
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int count, char** arguments) try {
    if (count < 2 || arguments[1][0] == '-') {
        std::puts("Usage: slinkwell-sound DIR [ITEM...]\nWrites the named sounds, or all of them, as WAV files.");
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    std::vector<std::string> names(arguments + 2, arguments + count);
    if (names.empty())
        for (const auto& [name, item] : Engine::SoundLibrary::items()) names.push_back(name);

    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
        const auto* item = Engine::SoundLibrary::Find(name);
        if (!item) throw std::runtime_error("no sound is named " + name);
        WriteWav(folder / (name + ".wav"), item->recipe.Render());
        std::printf("%-16s %6.2f s\n", name.c_str(), item->recipe.seconds());
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "slinkwell-sound: %s\n", error.what());
    return 1;
}

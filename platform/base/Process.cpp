/*
 * Gathers facts about the running process from glibc, procfs and the program's own ELF headers.
 * For the build id, buildId passes a zeroed buffer through dl_iterate_phdr to ReadFingerprint,
 * then formats whatever was filled in.
 */
#include "platform/base/Process.h"

#include <link.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <span>

namespace Engine::Process {
namespace {

using Fingerprint = std::array<uint8_t, 16>;

int ReadFingerprint(dl_phdr_info* program, size_t, void* fingerprint) {
    // Note names and contents are padded to four bytes: a size of 5 takes up 8.
    const auto padded = [](size_t size) { return (size + 3) / 4 * 4; };
    for (const auto& segment : std::span(program->dlpi_phdr, program->dlpi_phnum)) {
        if (segment.p_type != PT_NOTE) continue;
        const auto* notes = reinterpret_cast<const char*>(program->dlpi_addr + segment.p_vaddr);
        for (size_t at = 0; at + sizeof(ElfW(Nhdr)) <= segment.p_memsz;) {
            const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(notes + at);
            // Steps over the header and name, so that `at` points to the note's contents.
            at += sizeof note + padded(note.n_namesz);
            // A longer id is cut to 16 bytes, and a shorter one leaves the remaining bytes zero.
            if (note.n_type == NT_GNU_BUILD_ID)
                std::memcpy(fingerprint, notes + at, std::min<size_t>(note.n_descsz, sizeof(Fingerprint)));
            at += padded(note.n_descsz);
        }
    }
    // A nonzero result stops the iteration.
    return 1; // The program itself is listed first; its libraries are of no interest.
}

} // namespace

Allocations allocations() {
    const auto figures = mallinfo2();
    return {int64_t(figures.arena), int64_t(figures.uordblks), int64_t(figures.hblkhd)};
}

std::optional<int64_t> residentBytes() {
    int64_t allPages = 0, residentPages = 0;
    // The first two figures are the total and resident sizes, counted in pages.
    if (!(std::ifstream("/proc/self/statm") >> allPages >> residentPages)) return std::nullopt;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

std::string buildId() {
    Fingerprint bytes{};
    dl_iterate_phdr(&ReadFingerprint, bytes.data());
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        for (const int digit : {bytes[i] >> 4, bytes[i] & 15}) text += "0123456789abcdef"[digit];
    }
    return text;
}

} // namespace Engine::Process

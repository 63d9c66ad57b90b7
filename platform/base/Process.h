#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the allocator and the operating system know about this process.
namespace Engine::Process {

/// In bytes. The heap holds the small blocks; a large one is mapped by itself.
struct Allocations {
    int64_t heapSize = 0;
    int64_t heapUsed = 0;
    int64_t mapped = 0;

    int64_t reserved() const { return heapSize + mapped; }
    int64_t used() const { return heapUsed + mapped; }
};
Allocations allocations();

/// The physical memory in use, where the system tells it.
std::optional<int64_t> residentBytes();

/// Hands the allocator's free pages back to the system.
void ReleaseFreeMemory();

/// The linker's fingerprint of the program, written as a GUID; all zeros when it left none.
std::string buildId();

} // namespace Engine::Process

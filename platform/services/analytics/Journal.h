#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/base/Json.h"

namespace Engine {

/// A file of JSON lines in the data folder. When it is full it becomes "<name>.old", replacing the one before, so the
/// two together never pass twice the limit. Safe on any thread, and it never throws or logs, since error hooks write to
/// it.
class Journal {
public:
    static constexpr uintmax_t SIZE_LIMIT = 256 * 1024;

    explicit Journal(std::string fileName) : fileName(std::move(fileName)) {}

    /// Adds the time and `type` to the fields of `details`. An entry that cannot be written is dropped.
    void Write(const char* type, const Json& details);

    /// Lets a test lose every entry, as a service that is down would.
    std::atomic<bool> failing = false;

private:
    std::string fileName;
    std::mutex mutex;
};

} // namespace Engine

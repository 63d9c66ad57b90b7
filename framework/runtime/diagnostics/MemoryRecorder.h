#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavrin {

/// Reads one memory counter, in bytes. It is invalid when the platform has no counter of that name: there are "Total"
/// and "Gfx", each with " Used Memory" and " Reserved Memory", and "System Used Memory".
class MemoryRecorder {
public:
    explicit MemoryRecorder(std::string_view counter);

    /// None while it is invalid.
    std::optional<int64_t> lastValue() const { return read ? read() : std::nullopt; }

private:
    std::optional<int64_t> (*read)() = nullptr;
};

} // namespace Tavrin

#pragma once

#include <memory>
#include <string_view>

namespace Tavrin {

/// Marks a stretch of code whose allocations are of interest. It measures nothing.
class GCAllocScope {
public:
    /// Always null.
    static std::unique_ptr<GCAllocScope> Create(std::string_view /*name*/) { return nullptr; }
    void Dispose() {}
};

} // namespace Tavrin

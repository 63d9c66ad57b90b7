/*
 * Maps a counter's name to the function that reads it. The choice is made once, in the
 * constructor, and a name that matches nothing leaves read null, which lastValue turns into no
 * value.
 */
#include "framework/runtime/diagnostics/MemoryRecorder.h"

#include "platform/base/Process.h"
#include "platform/render/images/RasterCache.h"

namespace Tavrin {

MemoryRecorder::MemoryRecorder(std::string_view counter) {
    using Bytes = std::optional<int64_t>;
    // A lambda without captures converts to the plain function pointer in read.
    if (counter == "Total Used Memory") read = [] { return Bytes(Engine::Process::allocations().used()); };
    if (counter == "Total Reserved Memory") read = [] { return Bytes(Engine::Process::allocations().reserved()); };
    // The device is asked for no more than the pages in use.
    if (counter == "Gfx Used Memory" || counter == "Gfx Reserved Memory")
        read = [] { return Bytes(Engine::RasterCache::instance().pixelsHeld() * sizeof(Engine::Color32)); };
    if (counter == "System Used Memory") read = &Engine::Process::residentBytes;
}

} // namespace Tavrin

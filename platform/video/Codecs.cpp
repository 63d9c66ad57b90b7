/*
 * Loads FFmpeg while a Codecs is being constructed: its member initialisers call Load for each
 * library and then Find for each function, so their order of declaration matters, and the first
 * failure abandons the whole object.
 */
#include "platform/video/Codecs.h"

#include <dlfcn.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/Log.h"

namespace Engine {

const Codecs* Codecs::Get() {
    static const std::optional<Codecs> loaded = []() -> std::optional<Codecs> {
        try {
            const Codecs codecs;
            codecs.av_log_set_level(AV_LOG_QUIET);
            return codecs;
        } catch (const std::runtime_error& error) {
            Log::Warning(std::string("Clips cannot be played: ") + error.what());
            // The empty result is kept as well, so later calls return null without trying again.
            return std::nullopt;
        }
    }();
    return loaded ? &*loaded : nullptr;
}

void* Codecs::Load(const char* library) {
    if (void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL)) return handle;
    throw std::runtime_error(dlerror());
}

void* Codecs::Find(void* library, const char* function) {
    if (void* address = dlsym(library, function)) return address;
    throw std::runtime_error(std::string(function) + " is missing");
}

} // namespace Engine

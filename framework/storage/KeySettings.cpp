/*
 * Fetches each key text from the settings anew at every call and hands it out only once its length
 * and characters have passed, so that a caller gets a fitting key or an exception.
 */
#include "framework/storage/KeySettings.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Config.h"
#include "platform/base/text/Format.h"

namespace Tavrin::KeySettings {
namespace {

std::string ReadKey(const char* setting, size_t length) {
    std::string key = Engine::Config::Text(setting);
    // Space to tilde is the printable ASCII range, so a line break left at the end is refused too.
    if (key.size() != length || !std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; }))
        throw std::runtime_error(
            Engine::Format("The setting {0} must be {1} printable ASCII characters", setting, length));
    return key;
}

} // namespace

std::string TAVRIN_AES_KEY() {
    return ReadKey("TAVRIN_AES_KEY", 32);
}

std::string TAVRIN_AES_IV() {
    return ReadKey("TAVRIN_AES_IV", 16);
}

std::string TAVRIN_PREFS_KEY() {
    return ReadKey("TAVRIN_PREFS_KEY", 27);
}

void Check() {
    TAVRIN_AES_KEY();
    TAVRIN_AES_IV();
    TAVRIN_PREFS_KEY();
}

} // namespace Tavrin::KeySettings

/*
 * Maps an address to a file path by its MD5 digest and writes downloads there, logging a failed
 * write instead of passing it on.
 */
#include "framework/services/http/DownloadCache.h"

#include "framework/storage/convert/ConvertUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"

namespace Tavrin::DownloadCache {

std::string PathOf(const std::string& url, std::string folder) {
    if (folder.empty()) folder = Engine::Paths::data().string();
    // Folders "a" and "a/" give the same path.
    if (!folder.ends_with('/')) folder += '/';
    return folder + ConvertUtil::MD5(url);
}

void Keep(const std::string& path, std::string_view content) try {
    if (!path.empty()) Engine::Files::Write(path, content);
} catch (const std::runtime_error& failure) {
    Engine::Log::Info(std::string("A download was not cached: ") + failure.what());
}

} // namespace Tavrin::DownloadCache

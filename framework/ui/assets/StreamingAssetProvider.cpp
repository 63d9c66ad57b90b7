/*
 * Serves packaged data files by passing most calls on to `StreamingAssetUtil`, which works on
 * copies of them. Text is written through the byte methods, so no conversion happens to it here.
 * The ordinary writers return a path, while the `SafeWriteAll` pair lets exceptions reach the
 * caller.
 */
#include "framework/ui/assets/StreamingAssetProvider.h"

#include "platform/base/Paths.h"
#include "platform/io/Files.h"

namespace Tavrin {

std::string StreamingAssetProviderAos::GetRealPath(const std::string& filepath) {
    return Engine::Paths::assets() / filepath;
}

StreamingAssetProvider::LocationType StreamingAssetProviderAos::GetLocations(const std::string& path) {
    return StreamingAssetUtil::GetLocations(path);
}

void StreamingAssetProviderAos::CreateDirectory(const std::string& path) {
    StreamingAssetUtil::CreateDirectory(path);
}

void StreamingAssetProviderAos::RemoveFile(const std::string& filepath) {
    StreamingAssetUtil::RemoveFile(filepath);
}

void StreamingAssetProviderAos::RemoveFiles(const std::string& path) {
    StreamingAssetUtil::RemoveFiles(path);
}

bool StreamingAssetProviderAos::Touch(const std::string& filepath, bool clean) {
    // Without `clean`, a file that `IsExists` finds is enough and nothing is read. Otherwise the
    // whole file is read for its side effect and the content is dropped. Only the presence of a
    // result counts, so an empty string is still a success.
    return (!clean && IsExists(filepath)) || ReadBytes(filepath, clean).has_value();
}

std::optional<std::string> StreamingAssetProviderAos::ReadText(const std::string& filepath, bool clean) {
    return StreamingAssetUtil::ReadText(filepath, clean);
}

std::string StreamingAssetProviderAos::WriteText(const std::string& filepath, std::string_view content) {
    return WriteBytes(filepath, content);
}

std::optional<std::string> StreamingAssetProviderAos::ReadBytes(const std::string& filepath, bool clean) {
    return StreamingAssetUtil::ReadBytes(filepath, clean);
}

std::string StreamingAssetProviderAos::WriteBytes(const std::string& filepath, std::string_view content) {
    return StreamingAssetUtil::WriteWithFolders(filepath, content);
}

void StreamingAssetProviderAos::SafeWriteAllText(const std::string& filepath, std::string_view content) {
    SafeWriteAllBytes(filepath, content);
}

void StreamingAssetProviderAos::SafeWriteAllBytes(const std::string& filepath, std::string_view content) {
    // The path is used as given: neither `GetRealPath` nor `WriteWithFolders` takes part.
    Engine::Files::Write(filepath, content);
}

} // namespace Tavrin

/*
 * Maps a caller's path to a full one in GetRealPath, and passes the result to StreamingAssetUtil
 * or, for reads, to Engine::Files. The text methods are thin layers over the byte methods, so both
 * kinds reach the same file for the same path.
 */
#include "framework/ui/assets/PersistentAssetProvider.h"

#include "framework/storage/device/StreamingAssetUtil.h"
#include "platform/io/Files.h"

namespace Tavrin {

std::string PersistentAssetProviderStroage::GetRealPath(const std::string& filepath) {
    return StreamingAssetUtil::FullPath(filepath);
}

bool PersistentAssetProviderStroage::IsExists(const std::string& path) {
    return StreamingAssetUtil::IsExists(GetRealPath(path));
}

void PersistentAssetProviderStroage::CreateDirectory(const std::string& path) {
    StreamingAssetUtil::CreateDirectory(GetRealPath(path));
}

void PersistentAssetProviderStroage::RemoveFile(const std::string& filepath) {
    StreamingAssetUtil::RemoveFile(GetRealPath(filepath));
}

void PersistentAssetProviderStroage::RemoveFiles(const std::string& path) {
    StreamingAssetUtil::RemoveFiles(GetRealPath(path));
}

std::optional<std::string> PersistentAssetProviderStroage::ReadText(const std::string& filepath) {
    // The path goes on as it came, because ReadBytes resolves it; a call to GetRealPath here would
    // resolve it twice. WriteText leaves it to WriteBytes in the same way.
    return StreamingAssetUtil::AsText(ReadBytes(filepath));
}

std::string PersistentAssetProviderStroage::WriteText(const std::string& filepath, std::string_view content) {
    return WriteBytes(filepath, content);
}

std::optional<std::string> PersistentAssetProviderStroage::ReadBytes(const std::string& filepath) {
    return Engine::Files::Read(GetRealPath(filepath));
}

std::string PersistentAssetProviderStroage::WriteBytes(const std::string& filepath, std::string_view content) {
    return StreamingAssetUtil::WriteBytes(GetRealPath(filepath), content);
}

} // namespace Tavrin

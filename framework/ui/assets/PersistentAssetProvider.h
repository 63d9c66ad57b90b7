#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrin {

/// A place for files that outlive the run. This one keeps nothing: a subclass overrides what it can do.
class PersistentAssetProviderImpl {
public:
    virtual ~PersistentAssetProviderImpl() = default;

    virtual std::string GetRealPath(const std::string& filepath) { return filepath; }
    virtual bool IsExists(const std::string&) { return false; }
    virtual void CreateDirectory(const std::string&) {}
    virtual void RemoveFile(const std::string&) {}
    virtual void RemoveFiles(const std::string&) {}
    /// Reading answers none for a missing file; writing answers the real path, also after a failure.
    virtual std::optional<std::string> ReadText(const std::string&) { return std::nullopt; }
    virtual std::string WriteText(const std::string& filepath, std::string_view) { return filepath; }
    virtual std::optional<std::string> ReadBytes(const std::string&) { return std::nullopt; }
    virtual std::string WriteBytes(const std::string& filepath, std::string_view) { return filepath; }
    virtual std::string CopyToStreamingAssets(const std::string& filepath) { return filepath; }
};

/// The data folder, under the rules of `StreamingAssetUtil` for paths and failures. Writing makes no folder.
class PersistentAssetProviderStroage : public PersistentAssetProviderImpl {
public:
    std::string GetRealPath(const std::string& filepath) override;
    bool IsExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void RemoveFile(const std::string& filepath) override;
    void RemoveFiles(const std::string& path) override;
    std::optional<std::string> ReadText(const std::string& filepath) override;
    std::string WriteText(const std::string& filepath, std::string_view content) override;
    std::optional<std::string> ReadBytes(const std::string& filepath) override;
    std::string WriteBytes(const std::string& filepath, std::string_view content) override;
};

namespace PersistentAssetProvider {

/// What callers go through. Another may be assigned.
inline std::unique_ptr<PersistentAssetProviderImpl> impl = std::make_unique<PersistentAssetProviderStroage>();

} // namespace PersistentAssetProvider
} // namespace Tavrin

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/device/StreamingAssetUtil.h"

namespace Tavrin {

/// A source of packaged data files. This one has none: a subclass overrides what it can do.
class StreamingAssetProviderImpl {
public:
    using LocationType = StreamingAssetUtil::LocationType;

    virtual ~StreamingAssetProviderImpl() = default;

    virtual std::string GetRealPath(const std::string& filepath) { return filepath; }
    virtual bool IsExists(const std::string& path) { return GetLocations(path) != LocationType::None; }
    virtual LocationType GetLocations(const std::string&) { return LocationType::None; }
    virtual void CreateDirectory(const std::string&) {}
    virtual void RemoveFile(const std::string&) {}
    virtual void RemoveFiles(const std::string&) {}
    /// Makes sure of a file's copy. False when it had to be fetched and could not be.
    virtual bool Touch(const std::string&, bool /*clean*/ = false) { return false; }
    virtual std::optional<std::string> ReadText(const std::string&, bool /*clean*/ = false) { return std::nullopt; }
    virtual std::string WriteText(const std::string& filepath, std::string_view) { return filepath; }
    virtual std::optional<std::string> ReadBytes(const std::string&, bool /*clean*/ = false) { return std::nullopt; }
    virtual std::string WriteBytes(const std::string& filepath, std::string_view) { return filepath; }
    virtual std::string CopyToPersistentAssets(const std::string& filepath) { return filepath; }
};

/// The package, read through copies as `StreamingAssetUtil` does. Unlike there, writing makes missing folders.
class StreamingAssetProviderAos : public StreamingAssetProviderImpl {
public:
    /// The packaged file's path, not its copy's.
    std::string GetRealPath(const std::string& filepath) override;
    LocationType GetLocations(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void RemoveFile(const std::string& filepath) override;
    void RemoveFiles(const std::string& path) override;
    bool Touch(const std::string& filepath, bool clean = false) override;
    std::optional<std::string> ReadText(const std::string& filepath, bool clean = false) override;
    std::string WriteText(const std::string& filepath, std::string_view content) override;
    std::optional<std::string> ReadBytes(const std::string& filepath, bool clean = false) override;
    std::string WriteBytes(const std::string& filepath, std::string_view content) override;

    /// These throw `std::runtime_error` where the two writers above report.
    void SafeWriteAllText(const std::string& filepath, std::string_view content);
    void SafeWriteAllBytes(const std::string& filepath, std::string_view content);
};

namespace StreamingAssetProvider {

using LocationType = StreamingAssetUtil::LocationType;

/// What callers go through. Another may be assigned.
inline std::unique_ptr<StreamingAssetProviderImpl> impl = std::make_unique<StreamingAssetProviderAos>();

} // namespace StreamingAssetProvider
} // namespace Tavrin

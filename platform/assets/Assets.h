#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace Engine {

/// A packaged file is missing or wrong. The text names the file and the place in it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The packaged files, by their path under the asset folder.
namespace Assets {

/// Lays another folder over the packaged one, as tests and tools do for their own files.
void AddRoot(std::filesystem::path folder);

/// Nothing for a missing file, or for a path that leads out of the asset folders.
std::optional<std::filesystem::path> Find(const std::string& path);
/// The files under `folder` with that extension, sorted, each as its path within the folder less the extension.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

/// These throw `AssetError`. JSON files may have comments.
std::string ReadText(const std::string& path);
Json ReadJson(const std::string& path);

/// Says which names of a kind ("sprite", "sound", "text") exist, for the fields described with `Field::Names`.
void SetNameCheck(const std::string& kind, std::function<bool(const std::string&)> exists);
/// True of any name while the kind has no check.
bool IsKnownName(std::string_view kind, const std::string& name);

} // namespace Assets
} // namespace Engine

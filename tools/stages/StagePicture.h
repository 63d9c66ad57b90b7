#pragma once

#include <filesystem>

namespace StagePicture {

/// Writes a PNG of the whole stage as it starts, with its route and a scale. A drawing device must be there.
void Save(int stageId, int pixels, const std::filesystem::path& file);

} // namespace StagePicture

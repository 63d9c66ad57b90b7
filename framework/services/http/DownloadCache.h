#pragma once

#include <string>
#include <string_view>

/// One file for each downloaded address, named by the address's digest. Files never expire.
namespace Tavrin::DownloadCache {

/// In `folder`, or without one in the data folder.
std::string PathOf(const std::string& url, std::string folder = {});
/// Does nothing for an empty path, one outside the data folder, or when the disk refuses: the download is still good.
void Keep(const std::string& path, std::string_view content);

} // namespace Tavrin::DownloadCache

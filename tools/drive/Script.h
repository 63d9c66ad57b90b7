#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Drive {

/// One line of a journey.
struct Step {
    /// "file:line".
    std::string place;
    std::string text;
};

/// The steps of a file, less its blank lines and those that begin with "#". `include FILE` stands for the steps of that
/// file, which is looked for beside the including one and then in each folder above. Throws `std::runtime_error`.
std::vector<Step> ReadScript(const std::filesystem::path& file);

} // namespace Drive

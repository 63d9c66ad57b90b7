/*
 * Flattens a script and the files it includes into one list of steps, in the order they are to
 * run. Each step keeps the file and line it came from, for error messages. A relaunched journey
 * reads the script again and goes on from an index into this list, so the same files must give the
 * same list.
 */
#include "tools/drive/Script.h"

#include <stdexcept>

#include "platform/base/text/Text.h"
#include "platform/io/Files.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;

// The trailing space matters: lines are trimmed first, so a bare "include" is kept as an ordinary
// step.
constexpr std::string_view INCLUDE = "include ";
// The script itself is at depth 0. Files that include each other in a circle stop at this depth
// with an error instead of recursing for ever.
constexpr int DEEPEST_INCLUDE = 16;

fs::path FindIncluded(const fs::path& includer, std::string_view name, const Step& step) {
    // The path is made absolute so that there are parents to climb. The nearest match wins, and
    // the climb ends before the root folder, which is not searched.
    for (fs::path folder = fs::absolute(includer).parent_path(); folder.has_relative_path();
         folder = folder.parent_path())
        if (fs::is_regular_file(folder / name)) return folder / name;
    throw std::runtime_error(step.place + ": there is no file " + std::string(name));
}

void AppendSteps(const fs::path& file, int depth, std::vector<Step>& steps) {
    const std::optional<std::string> text = Engine::Files::Read(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    int number = 0;
    for (const std::string& line : Engine::Text::Split(*text, "\n")) {
        // Blank lines and comments are counted too, so the number is the line's real place in its
        // file, starting at 1.
        const Step step{file.string() + ":" + std::to_string(++number), std::string(Engine::Text::Trim(line))};
        if (step.text.starts_with(INCLUDE)) {
            if (depth == DEEPEST_INCLUDE) throw std::runtime_error(step.place + ": the files include one another");
            const std::string name = step.text.substr(INCLUDE.size());
            AppendSteps(FindIncluded(file, Engine::Text::Trim(name), step), depth + 1, steps);
        } else if (!step.text.empty() && !step.text.starts_with('#')) {
            steps.push_back(step);
        }
    }
}

} // namespace

std::vector<Step> ReadScript(const fs::path& file) {
    std::vector<Step> steps;
    AppendSteps(file, 0, steps);
    return steps;
}

} // namespace Drive

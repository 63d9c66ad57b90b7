/*
 * Expands text expressions and decides where the text table reads its data. Get splits an
 * expression into lines, each line into a format and its arguments, and looks up the parts that
 * begin with "@". SetLoadFunction checks the language pack before it installs a loader for it, and
 * ReloadData drops the loaded texts and then goes through the same check.
 */
#include "framework/ui/localization/Localization2.h"

#include "framework/storage/device/StreamingAssetUtil.h"
#include "platform/assets/Fields.h"
#include "platform/assets/TextTable.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"
#include "platform/io/Files.h"

namespace Tavrin {
namespace {

constexpr size_t MOST_TEXT_ARGUMENTS = 8;

std::string LocalizePart(std::string_view part) {
    return part.starts_with('@') ? Engine::TextTable::Get(part) : std::string(part);
}

std::string LocalizeLine(std::string_view line) {
    std::vector<std::string> pieces = Engine::Text::Split(line, "|");
    const std::string format = LocalizePart(pieces.front());
    const std::span arguments = std::span(pieces).subspan(1);
    // Without arguments, or with more than eight, the text is returned unformatted, with its
    // placeholders as they stand.
    if (arguments.empty() || arguments.size() > MOST_TEXT_ARGUMENTS) return format;
    // The span refers to the pieces themselves, so they are replaced in place. In "@A|5|@B", the
    // argument "5" stays and "@B" becomes its text.
    for (std::string& argument : arguments) argument = LocalizePart(argument);
    return Engine::FormatList(format, arguments);
}

/// Whether the player's copy of the language pack, or else a fresh copy of the packaged one, can be read. A copy that
/// cannot is set aside, and without a pack the packaged texts are shown.
bool IsReadablePack(const std::string& file) {
    if (const auto copy = StreamingAssetUtil::ReadBytes(file, false); copy && Engine::Json::accept(*copy, true))
        return true;
    // A missing copy is normal and raises no warning. An unreadable one is moved away before the
    // fresh copy is read, so that it is kept and not replaced.
    if (StreamingAssetUtil::IsExists(file)) {
        const auto aside = Engine::Files::SetAside(StreamingAssetUtil::FullPath(file));
        Engine::Log::Warning("The language pack could not be read. It was set aside as " + aside.string());
    }
    const auto fresh = StreamingAssetUtil::ReadBytes(file, true);
    return fresh && Engine::Json::accept(*fresh, true);
}

} // namespace

std::string Localization2::Get(std::string_view text) {
    if (text.find('|') == text.npos) return LocalizePart(text);
    // The longer separator must be split first, or its bars would be taken for empty arguments.
    // "@A|5|||@B" gives the lines "@A|5" and "@B".
    std::vector<std::string> lines = Engine::Text::Split(text, "|||");
    for (std::string& line : lines) line = LocalizeLine(line);
    return Engine::Text::Join(lines, "\n");
}

std::string Localization2::GetIfKey(std::string_view text) {
    return text.starts_with('@') ? Get(text) : std::string(text);
}

bool Localization2::SetLoadFunction(bool) {
    const std::string& file = instance().languagePackFilepath;
    if (file.empty()) return false;
    if (!IsReadablePack(file)) {
        Engine::TextTable::SetLoadFunction(nullptr);
        return false;
    }
    // Looks up the path and reads the file at each load instead of keeping the bytes checked
    // above. If that read fails, an empty JSON object stands in, which still parses.
    Engine::TextTable::SetLoadFunction([](const std::string&) {
        return StreamingAssetUtil::ReadBytes(instance().languagePackFilepath, false).value_or("{}");
    });
    return true;
}

void Localization2::ReloadData() {
    // Unloading first makes the next lookup load afresh. With no pack named, the load function set
    // earlier stays in place.
    Engine::TextTable::Unload();
    SetLoadFunction();
}

void Localization2::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, languagePackFilepath, sheedId, workSheetName, sheetDownloadFilepath);
}

} // namespace Tavrin

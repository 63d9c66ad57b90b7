#include "platform/services/StoredRecord.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/io/Crypto.h"
#include "platform/io/PreferenceFile.h"
#include "platform/io/Preferences.h"
#include "platform/io/ReservedFile.h"
#include "platform/scene/Application.h"

namespace Engine::StoredRecord {
namespace {

/// Room for a dozen accounts with their profiles. Its file takes twice that, on a disk that may have little to spare.
constexpr size_t KEPT_ROOM = 4096;

/// The third copy of a record: its text, none once it was deleted, and its count of changes.
struct Kept {
    std::optional<std::string> text;
    int revision = 0;
};

struct Shelf {
    PreferenceFile::Values records;
    std::unique_ptr<PreferenceFile> file;
    std::map<std::string, Kept, std::less<>> kept;
    std::unique_ptr<ReservedFile> keptFile;
    /// Keeps a full disk from filling the log: a third copy that cannot be saved is told once, until one is.
    bool keptFailing = false;
};

/// Never destroyed, so that other statics may use it to the last.
Shelf& shelf() {
    static Shelf& instance = *new Shelf;
    return instance;
}

bool Flush() {
    return !shelf().file || shelf().file->Flush();
}

/// Counts the changes of a record, deletions too, in both copies, so that the copy that missed the latest change, as
/// one whose log was lost does, gives way to the other.
std::string RevisionKey(std::string_view key) {
    return std::string(key) + "#revision";
}

template <class T>
const T* OnShelf(const std::string& key) {
    const auto found = shelf().records.find(key);
    return found == shelf().records.end() ? nullptr : std::get_if<T>(&found->second);
}

int ShelvedRevision(std::string_view key) {
    const int* revision = OnShelf<int>(RevisionKey(key));
    return revision ? *revision : 0;
}

const Kept* KeptCopy(std::string_view key) {
    const auto found = shelf().kept.find(key);
    return found == shelf().kept.end() ? nullptr : &found->second;
}

void ReadKeptFile() {
    const Json stored = Json::parse(shelf().keptFile->contents(), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, entry] : stored.items()) {
        if (!entry.is_object() || !entry["revision"].is_number_integer()) continue;
        Kept& kept = shelf().kept[key];
        kept.revision = entry["revision"].get<int>();
        if (entry["text"].is_string()) kept.text = entry["text"].get<std::string>();
    }
}

void SaveKeptFile() {
    if (!shelf().keptFile) return;
    Json stored = Json::object();
    for (const auto& [key, kept] : shelf().kept)
        stored[key] = {{"revision", kept.revision}, {"text", kept.text ? Json(*kept.text) : Json()}};
    try {
        shelf().keptFile->Save(stored.dump());
        shelf().keptFailing = false;
    } catch (const std::runtime_error& error) {
        if (!std::exchange(shelf().keptFailing, true))
            Log::Warning("The third copy of the services' records could not be saved (" + std::string(error.what()) +
                         "). The other two are kept");
    }
}

/// The record's text from the newer of the stand-ins' own file and the preferences, the former when both are as new.
/// What an older version left in the preferences alone counts too. None when neither holds the record.
std::optional<std::string> TwoCopiesText(std::string_view key) {
    const std::string* shelved = OnShelf<std::string>(std::string(key));
    const int revision = ShelvedRevision(key), preferred = Preferences::GetInt(RevisionKey(key));
    if ((shelved || revision > 0) && revision >= preferred) return shelved ? *shelved : "";
    if (preferred > 0 || Preferences::HasKey(key)) return Preferences::GetString(key);
    return std::nullopt;
}

int NewestOfTwo(std::string_view key) {
    return std::max(ShelvedRevision(key), Preferences::GetInt(RevisionKey(key)));
}

/// The kept copy, when it is newer than the other two or they hold nothing.
std::string StoredText(std::string_view key) {
    const std::optional<std::string> text = TwoCopiesText(key);
    if (const Kept* kept = KeptCopy(key); kept && (kept->revision > NewestOfTwo(key) || !text))
        return kept->text.value_or("");
    return text.value_or("");
}

/// Gives the kept copy what the other two know when it is behind them, as it is in a folder from before there was one.
void KeepUpToDate(std::string_view key) {
    if (!shelf().keptFile) return;
    const Kept* kept = KeptCopy(key);
    if (kept && kept->revision >= NewestOfTwo(key)) return;
    const std::optional<std::string> text = TwoCopiesText(key);
    if (!kept && !text) return;
    shelf().kept[std::string(key)] = {text, NewestOfTwo(key)};
    SaveKeptFile();
}

/// Every copy at once. No text deletes the record.
void Change(std::string_view key, const std::optional<std::string>& text, Copies copies) {
    const std::string name(key), revisionKey = RevisionKey(key);
    const Kept* kept = KeptCopy(key);
    const int revision =
        std::max({ShelvedRevision(key), Preferences::GetInt(revisionKey), kept ? kept->revision : 0}) + 1;
    if (kept || copies == Copies::Three) {
        shelf().kept[name] = {text, revision};
        SaveKeptFile();
    }
    PreferenceFile::Batch batch;
    batch.changes[revisionKey] = revision;
    shelf().records[revisionKey] = revision;
    Preferences::SetInt(revisionKey, revision);
    if (text) {
        shelf().records[name] = *text;
        batch.changes[name] = *text;
        Preferences::SetString(key, *text);
    } else {
        shelf().records.erase(name);
        batch.changes[name] = std::nullopt;
        Preferences::DeleteKey(key);
    }
    if (shelf().file) shelf().file->Save(std::move(batch));
}

} // namespace

void Open(const std::filesystem::path& file) {
    Close();
    shelf().file = std::make_unique<PreferenceFile>(file, shelf().records);
    try {
        shelf().keptFile =
            std::make_unique<ReservedFile>(std::filesystem::path(file).replace_extension(".record"), KEPT_ROOM);
        ReadKeptFile();
    } catch (const std::runtime_error& error) {
        Log::Warning("The services' records are kept twice only, for now (" + std::string(error.what()) + ")");
    }
    [[maybe_unused]] static const int once = std::atexit(Close);
    Application::onSuspend().Add(&Flush);
}

void Close() {
    shelf() = {};
}

bool HoldsAny() {
    return !shelf().records.empty() || !shelf().kept.empty();
}

Json Read(std::string_view key, Copies copies) {
    if (copies == Copies::Three) KeepUpToDate(key);
    Json record = Json::parse(StoredText(key), nullptr, false);
    return record.is_object() ? record : Json::object();
}

void Write(std::string_view key, const Json& record, Copies copies) {
    Change(key, record.dump(), copies);
}

void Delete(std::string_view key) {
    Change(key, std::nullopt, Copies::Two);
}

std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(16));
}

} // namespace Engine::StoredRecord

#include "platform/services/StoredRecord.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/io/Crypto.h"
#include "platform/io/PreferenceFile.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Application.h"

namespace Engine::StoredRecord {
namespace {

struct Shelf {
    PreferenceFile::Values records;
    std::unique_ptr<PreferenceFile> file;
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

/// The record's text from the newer copy, the stand-ins' own file when both are as new. What an older version left
/// in the preferences alone counts too.
std::string StoredText(std::string_view key) {
    const std::string* shelved = OnShelf<std::string>(std::string(key));
    const int revision = ShelvedRevision(key);
    if ((shelved || revision > 0) && revision >= Preferences::GetInt(RevisionKey(key))) return shelved ? *shelved : "";
    return Preferences::GetString(key);
}

/// Both copies at once. No text deletes the record.
void Change(std::string_view key, const std::optional<std::string>& text) {
    const std::string name(key), revisionKey = RevisionKey(key);
    const int revision = std::max(ShelvedRevision(key), Preferences::GetInt(revisionKey)) + 1;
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
    [[maybe_unused]] static const int once = std::atexit(Close);
    Application::onSuspend().Add(&Flush);
}

void Close() {
    shelf() = {};
}

bool HoldsAny() {
    return !shelf().records.empty();
}

Json Read(std::string_view key) {
    Json record = Json::parse(StoredText(key), nullptr, false);
    return record.is_object() ? record : Json::object();
}

void Write(std::string_view key, const Json& record) {
    Change(key, record.dump());
}

void Delete(std::string_view key) {
    Change(key, std::nullopt);
}

std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(16));
}

} // namespace Engine::StoredRecord

#include "platform/services/StoredRecord.h"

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

/// The record's text as the stand-ins' file has it, or else as the preferences do.
std::string StoredText(std::string_view key) {
    const auto found = shelf().records.find(key);
    if (found != shelf().records.end())
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return Preferences::GetString(key);
}

/// Both copies at once. No text deletes the record.
void Change(std::string_view key, const std::optional<std::string>& text) {
    const std::string name(key);
    PreferenceFile::Batch batch;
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

/*
 * Keeps the preferences in a map in memory and passes their changes on to a `PreferenceFile`. The
 * getters read the map alone; a setter or a delete changes the map and notes the same change in
 * the open batch. The first change in an empty batch posts `SaveBatch`, which hands the batch to
 * the file. `Flush` and `Close` hand it over at once, without waiting for the post.
 */
#include "platform/io/Preferences.h"

#include <cstdlib>
#include <utility>

#include "platform/base/Mailbox.h"
#include "platform/io/PreferenceFile.h"
#include "platform/scene/Application.h"

namespace Engine::Preferences {
namespace {

struct Store {
    PreferenceFile::Values values;
    std::unique_ptr<PreferenceFile> file;
    /// What changed since the last frame began.
    PreferenceFile::Batch batch;
};

/// Never destroyed, so that other statics may use it to the last.
Store& store() {
    static Store& instance = *new Store;
    return instance;
}

void SaveBatch() {
    // Leaves an empty batch behind, so that the next change posts again. With no file open the
    // batch is dropped.
    PreferenceFile::Batch batch = std::exchange(store().batch, {});
    if (store().file) store().file->Save(std::move(batch));
}

/// The batch to note a change in. The first change of a frame arranges for all of them to be saved.
PreferenceFile::Batch& OpenBatch() {
    if (store().batch.empty()) Mailbox::Post(SaveBatch);
    return store().batch;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = Find<T>(key);
    return value ? *value : fallback;
}

template <class T>
void Set(std::string key, T value) {
    // Setting an equal value again causes no save. A key holding another type is not found here,
    // so an int 1 set over a float 1 is a change.
    if (const T* old = Find<T>(key); old && *old == value) return;
    OpenBatch().changes[key] = value;
    store().values[std::move(key)] = std::move(value);
}

} // namespace

bool Open(const std::filesystem::path& file) {
    // Comes first, so that pending changes go to the old file and not to the new one.
    Close();
    store().file = std::make_unique<PreferenceFile>(file, store().values);
    [[maybe_unused]] static const int once = std::atexit(Close);
    Application::onSuspend().Add(&Flush);
    return !store().values.empty();
}

bool WasSetAside() {
    return store().file && store().file->wasSetAside();
}

void Close() {
    SaveBatch();
    store() = {};
}

bool Flush() {
    SaveBatch();
    return !store().file || store().file->Flush();
}

bool HasKey(std::string_view key) {
    return store().values.contains(key);
}

void DeleteKey(std::string_view key) {
    const std::string name(key);
    // The empty optional also replaces a value set earlier in the same batch.
    if (store().values.erase(name) > 0) OpenBatch().changes[name].reset();
}

void DeleteAll() {
    store().values.clear();
    // Drops the changes noted so far, which the clearing makes pointless; later ones join this
    // batch.
    OpenBatch() = {.clearsFirst = true};
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Set(std::string(key), std::string(value));
}

void SetInt(std::string_view key, int value) {
    Set(std::string(key), value);
}

void SetFloat(std::string_view key, float value) {
    Set(std::string(key), value);
}

} // namespace Engine::Preferences

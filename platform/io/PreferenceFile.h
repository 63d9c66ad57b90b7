#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/io/Sqlite.h"

namespace Engine {

/// The disk side of `Preferences`: an SQLite file and the thread that writes to it.
class PreferenceFile {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Changes that reach the disk together or not at all.
    struct Batch {
        bool empty() const { return !clearsFirst && changes.empty(); }
        /// Lays later changes over these.
        void Add(Batch later);

        bool clearsFirst = false;
        /// No value deletes the key.
        std::map<std::string, std::optional<Value>> changes;
    };

    /// Reads the file into `values`. See `Preferences::Open` for what happens when it cannot.
    PreferenceFile(std::filesystem::path file, Values& values);
    /// Saves what is left.
    ~PreferenceFile();

    /// Returns at once.
    void Save(Batch batch);
    /// Waits for the disk. False when something is still unsaved.
    bool Flush();
    /// Whether the file could not be read when it was opened, and was set aside.
    bool wasSetAside() const { return setAside; }

private:
    Values Load();
    void SetAside(const std::string& reason);
    void WriteWhenAsked(const std::stop_token& stop);
    bool Write(const Batch& batch);

    const std::filesystem::path file;
    std::unique_ptr<Sqlite::Database> database;
    /// Keeps a full disk from filling the log too.
    bool failing = false;
    bool setAside = false;

    std::mutex mutex;
    std::condition_variable_any changed;
    Batch unsaved;
    bool asked = false;
    bool writing = false;
    std::jthread writer;
};

} // namespace Engine

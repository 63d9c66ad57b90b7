#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// A small record that can still be saved when its disk is full, and that a kill or a power cut at any moment leaves
/// whole. The file takes its room when it is made and never grows; it holds two copies, each with its number and a
/// checksum, and a save overwrites the older one, so the newer one is whole whenever the save is not.
///
/// For a record that an outside service would keep on its own side, such as a store's purchases, which must not be
/// lost for want of room on the player's disk. It lives in the data folder; one that cannot be read is set aside and a
/// new one made in its place. Main thread only.
class ReservedFile {
public:
    /// Opens the file, or makes it with room for `capacity` bytes. Throws `std::runtime_error` when that cannot be
    /// done.
    ReservedFile(std::filesystem::path file, size_t capacity);
    ReservedFile(const ReservedFile&) = delete;
    ReservedFile& operator=(const ReservedFile&) = delete;
    ~ReservedFile();

    /// The last whole save; empty when there was none.
    const std::string& contents() const { return saved; }
    /// Returns once the content is on the disk. Throws `std::runtime_error`, keeping what was saved before, when the
    /// content is larger than the room or the disk refuses.
    void Save(std::string_view content);

    const std::filesystem::path& path() const { return file; }

private:
    void Make() const;
    void Open();
    /// Answers false for a file that is not one of ours, or has been damaged.
    bool Load();
    size_t FileSize() const;

    std::filesystem::path file;
    size_t capacity;
    int descriptor = -1;
    uint64_t number = 0;
    std::string saved;
};

} // namespace Engine

#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// A small record that can still be saved when its disk is full, and that a kill or a power cut at any moment leaves
/// whole. The file takes its room when it is made and grows only when asked to; it holds two copies, each with its
/// number and a checksum, and a save overwrites the older one, so the newer one is whole whenever the save is not.
///
/// For a record that must not be lost for want of room on the player's disk: what an outside service would keep on its
/// own side, such as a store's purchases, or a finished run on its way to the server. It lives in the data folder; one
/// that cannot be read is set aside and a new one made in its place. Main thread only.
class ReservedFile {
public:
    /// What a save must outlast before it returns. A kill of the program needs no more than the write itself, which
    /// costs far less than waiting for the disk.
    enum class Outlasts { PowerCut, Kill };

    /// Opens the file, or makes it with room for `capacity` bytes; a file that was given more room keeps it. Throws
    /// `std::runtime_error` when that cannot be done.
    ReservedFile(std::filesystem::path file, size_t capacity, Outlasts outlasts = Outlasts::PowerCut);
    ReservedFile(const ReservedFile&) = delete;
    ReservedFile& operator=(const ReservedFile&) = delete;
    ~ReservedFile();

    /// The last whole save; empty when there was none.
    const std::string& contents() const { return saved; }
    /// Returns once the content is on the disk. Throws `std::runtime_error`, keeping what was saved before, when the
    /// content is larger than the room or the disk refuses.
    void Save(std::string_view content);
    /// Gives the file room for at least `capacity` bytes, which needs that much room on the disk now. Throws
    /// `std::runtime_error`, changing nothing, when there is none.
    void Grow(size_t capacity);

    const std::filesystem::path& path() const { return file; }
    size_t room() const { return capacity; }
    /// Whether the file was found as its saves left it: there, of its size, and with no copy in it spoilt, whether
    /// by a save cut short or by damage. One made now, or set aside, was not.
    bool wasWhole() const { return foundWhole; }

private:
    /// Makes the file anew, holding `content` as the copy of the current number when it is not empty.
    void Make(std::string_view content = {}) const;
    void Open();
    /// Answers false for a file that is not one of ours, or has been damaged. Notes in `foundWhole` whether every copy
    /// in it was whole too.
    bool Load();
    size_t FileSize() const;
    static std::string Copy(uint64_t number, std::string_view content);
    /// The number and the content of a copy that is whole.
    static std::optional<std::pair<uint64_t, std::string>> WholeCopy(std::string_view copy);
    /// Where the copy of that number lies.
    off_t Slot(uint64_t number) const;

    std::filesystem::path file;
    size_t capacity;
    Outlasts outlasts;
    int descriptor = -1;
    uint64_t number = 0;
    std::string saved;
    bool foundWhole = false;
};

} // namespace Engine

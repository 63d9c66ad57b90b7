#include "platform/io/ReservedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/io/Crypto.h"
#include "platform/io/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MAGIC = "SLKR";
constexpr size_t NUMBER_SIZE = 8;
constexpr size_t LENGTH_SIZE = 4;
constexpr size_t CHECK_SIZE = 16;
constexpr size_t HEADER_SIZE = MAGIC.size() + NUMBER_SIZE + LENGTH_SIZE + CHECK_SIZE;

std::string Bytes(uint64_t value, size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i) bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

uint64_t Number(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = (value << 8) | uint8_t(bytes[i]);
    return value;
}

/// Covers the number and the length too, so that a copy torn anywhere reads as no copy.
std::string Check(std::string_view numberAndLength, std::string_view content) {
    return Crypto::Sha256(std::string(numberAndLength) + std::string(content)).substr(0, CHECK_SIZE);
}

[[noreturn]] void Refuse(const fs::path& file, const std::string& what) {
    throw std::runtime_error(what + " " + file.string() + " (" + std::strerror(errno) + ")");
}

} // namespace

ReservedFile::ReservedFile(fs::path path, size_t room, Outlasts lasting)
    : file(std::move(path)), capacity(room), outlasts(lasting) {
    // Whatever stands in its place and is not a file, such as a folder, can hold nothing of it.
    std::error_code error;
    if (fs::exists(fs::symlink_status(file, error)) && !fs::is_regular_file(file, error)) {
        const fs::path aside = Files::SetAside(file);
        Log::Warning("The record " + file.string() + " was not a file. It was set aside as " + aside.string());
    }
    const bool existed = fs::exists(file);
    if (!existed) Make();
    Open();
    if (Load()) {
        foundWhole = foundWhole && existed;
        return;
    }
    foundWhole = false;

    close(std::exchange(descriptor, -1));
    const fs::path aside = Files::SetAside(file);
    Log::Warning("The record " + file.string() + " could not be read. It was set aside as " + aside.string());
    // What was whole in it lay within the room asked for, since a file of another size was not read as a larger one.
    capacity = room;
    number = saved.empty() ? 0 : 1;
    Make(saved);
    Open();
}

size_t ReservedFile::FileSize() const {
    return 2 * (HEADER_SIZE + capacity);
}

ReservedFile::~ReservedFile() {
    if (descriptor >= 0) close(descriptor);
}

/// Takes all the room beside the file and renames it into place only then, so that no half-made file is ever found.
void ReservedFile::Make(std::string_view content) const {
    const fs::path making = fs::path(file).concat(".new");
    const int made = open(making.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (made < 0) Refuse(making, "Cannot make");
    const off_t size = off_t(FileSize());
    // The zeros are written as well, since a copy of the file keeps only blocks that were written.
    std::string bytes(size_t(size), '\0');
    if (!content.empty()) {
        const std::string copy = Copy(number, content);
        std::ranges::copy(copy, bytes.begin() + Slot(number));
    }
    const int allocated = posix_fallocate(made, 0, size);
    if (allocated == ENOSPC) errno = ENOSPC;
    const bool reserved = allocated != ENOSPC && pwrite(made, bytes.data(), bytes.size(), 0) == size;
    if (!reserved || fsync(made) != 0) {
        const int error = errno;
        close(made);
        unlink(making.c_str());
        errno = error;
        Refuse(file, "No room for");
    }
    close(made);
    if (rename(making.c_str(), file.c_str()) != 0) Refuse(file, "Cannot make");
}

std::string ReservedFile::Copy(uint64_t copyNumber, std::string_view content) {
    const std::string numberAndLength = Bytes(copyNumber, NUMBER_SIZE) + Bytes(content.size(), LENGTH_SIZE);
    return std::string(MAGIC) + numberAndLength + Check(numberAndLength, content) + std::string(content);
}

off_t ReservedFile::Slot(uint64_t copyNumber) const {
    return off_t(copyNumber % 2) * off_t(HEADER_SIZE + capacity);
}

void ReservedFile::Open() {
    descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) Refuse(file, "Cannot open");
}

bool ReservedFile::Load() {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    // A file that was grown: its copies lie half its size apart.
    if (!error && size > FileSize() && size % 2 == 0) capacity = size_t(size / 2) - HEADER_SIZE;
    std::string copy(HEADER_SIZE + capacity, '\0');
    bool isBlank = true;
    foundWhole = true;
    for (off_t slot = 0; slot < 2; ++slot) {
        std::ranges::fill(copy, '\0');
        const ssize_t read = pread(descriptor, copy.data(), copy.size(), slot * off_t(copy.size()));
        if (std::ranges::all_of(copy, [](char byte) { return byte == '\0'; })) continue;
        isBlank = false;
        const auto whole = WholeCopy(std::string_view(copy).substr(0, size_t(std::max<ssize_t>(read, 0))));
        // Whatever else is written there was a copy once.
        foundWhole = foundWhole && whole;
        if (!whole || whole->first <= number) continue;
        number = whole->first;
        saved = whole->second;
    }
    // A new file holds nothing yet; a file of another size, or with nothing whole in it, is not what we made.
    return !error && size == FileSize() && (number > 0 || isBlank);
}

std::optional<std::pair<uint64_t, std::string>> ReservedFile::WholeCopy(std::string_view copy) {
    if (copy.size() < HEADER_SIZE || copy.substr(0, MAGIC.size()) != MAGIC) return std::nullopt;
    const std::string_view numberAndLength = copy.substr(MAGIC.size(), NUMBER_SIZE + LENGTH_SIZE);
    const size_t length = Number(numberAndLength.substr(NUMBER_SIZE));
    if (length > copy.size() - HEADER_SIZE) return std::nullopt;
    const std::string_view content = copy.substr(HEADER_SIZE, length);
    if (copy.substr(HEADER_SIZE - CHECK_SIZE, CHECK_SIZE) != Check(numberAndLength, content)) return std::nullopt;
    return std::pair(Number(numberAndLength.substr(0, NUMBER_SIZE)), std::string(content));
}

void ReservedFile::Save(std::string_view content) {
    if (content.size() > capacity)
        throw std::runtime_error("The record " + file.string() + " has no room for " + std::to_string(content.size()) +
                                 " bytes");
    const uint64_t next = number + 1;
    const std::string copy = Copy(next, content);
    if (pwrite(descriptor, copy.data(), copy.size(), Slot(next)) != ssize_t(copy.size()) ||
        (outlasts == Outlasts::PowerCut && fdatasync(descriptor) != 0))
        Refuse(file, "Cannot save");
    number = next;
    saved = content;
}

void ReservedFile::Grow(size_t room) {
    if (room <= capacity) return;
    const size_t before = std::exchange(capacity, room);
    try {
        Make(saved);
    } catch (const std::runtime_error&) {
        capacity = before;
        throw;
    }
    close(std::exchange(descriptor, -1));
    Open();
}

} // namespace Engine

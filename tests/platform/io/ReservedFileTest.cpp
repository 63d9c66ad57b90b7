#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Paths.h"
#include "platform/io/DiskRoom.h"
#include "platform/io/Files.h"
#include "platform/io/ReservedFile.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Spoils the bytes of a file from `at` on, as a write cut short would.
void Tear(const fs::path& file, std::streamoff at, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(at);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

TEST(ReservedFile, TakesItsRoomAtOnceAndKeepsTheLastWholeSave) {
    const TempFolder folder;
    const fs::path path = folder.path() / "record";
    constexpr size_t ROOM = 100;
    {
        ReservedFile file(path, ROOM);
        EXPECT_EQ(file.contents(), "");
        EXPECT_FALSE(file.wasWhole()) << "it was made now";
        const auto size = fs::file_size(path);
        EXPECT_GE(size, 2 * ROOM);
        file.Save("first");
        file.Save("second");
        EXPECT_THROW(file.Save(std::string(ROOM + 1, 'x')), std::runtime_error);
        EXPECT_EQ(file.contents(), "second");
        EXPECT_EQ(fs::file_size(path), size) << "it never grows";
    }
    EXPECT_EQ(ReservedFile(path, ROOM).contents(), "second");
    EXPECT_TRUE(ReservedFile(path, ROOM).wasWhole());

    // The saves take turns, so "second" lies in the copy at the start, its text after a head of 32 bytes.
    Tear(path, 34, "!");
    ReservedFile torn(path, ROOM);
    EXPECT_EQ(torn.contents(), "first");
    EXPECT_FALSE(torn.wasWhole()) << "the file can no longer tell what its latest save was";
    torn.Save("third");
    torn.Save("fourth");
    EXPECT_EQ(ReservedFile(path, ROOM).contents(), "fourth");
    EXPECT_TRUE(ReservedFile(path, ROOM).wasWhole());
}

TEST(ReservedFile, GrowsOnlyWhenAskedAndKeepsItsRoomWhenOpenedAgain) {
    const TempFolder folder;
    const fs::path path = folder.path() / "record";
    {
        ReservedFile file(path, 100);
        file.Save("small");
        const std::string large(300, 'x');
        EXPECT_THROW(file.Save(large), std::runtime_error);
        file.Grow(50);
        EXPECT_EQ(file.room(), 100u);
        file.Grow(400);
        EXPECT_EQ(file.contents(), "small");
        file.Save(large);
        file.Save(large + "!");
        EXPECT_EQ(file.contents(), large + "!");
    }
    // Opened with the room it was first made with, it is read as the larger file it has become.
    ReservedFile again(path, 100);
    EXPECT_EQ(again.room(), 400u);
    EXPECT_EQ(again.contents(), std::string(300, 'x') + "!");
    EXPECT_FALSE(fs::exists(fs::path(path).concat(".damaged")));
    again.Save("after");
    EXPECT_EQ(ReservedFile(path, 100).contents(), "after");
}

TEST(ReservedFile, SetsAsideWhatItCannotRead) {
    const TempFolder folder;
    Paths::SetData(folder.path());
    const fs::path path = folder.path() / "record";
    ReservedFile(path, 100).Save("kept");

    // Both copies spoilt: nothing is whole, and nothing is overwritten.
    Tear(path, 34, "!");
    Tear(path, std::streamoff(fs::file_size(path) / 2) + 34, "!");
    const std::string spoilt = Files::Read(path).value();
    ReservedFile remade(path, 100);
    EXPECT_EQ(remade.contents(), "");
    EXPECT_FALSE(remade.wasWhole());
    EXPECT_EQ(Files::Read(folder.path() / "record.damaged"), spoilt);
    remade.Save("new");

    // Cut short, with a whole copy still in it: that copy is kept in a new file.
    fs::resize_file(path, fs::file_size(path) - 1);
    const ReservedFile cut(path, 100);
    EXPECT_EQ(cut.contents(), "new");
    EXPECT_FALSE(cut.wasWhole());
    EXPECT_TRUE(fs::exists(folder.path() / "record.damaged-2"));
    EXPECT_EQ(ReservedFile(path, 100).contents(), "new");

    // A folder in its place is moved out of the way.
    fs::remove(path);
    fs::create_directory(path);
    ReservedFile afterFolder(path, 100);
    EXPECT_FALSE(afterFolder.wasWhole());
    afterFolder.Save("after a folder");
    EXPECT_TRUE(fs::is_directory(folder.path() / "record.damaged-3"));
    EXPECT_EQ(ReservedFile(path, 100).contents(), "after a folder");
}

TEST(DiskRoom, NamesTheDiskThatHoldsAFolder) {
    const TempFolder folder;
    fs::create_directories(folder.path() / "a/b");
    const auto room = DiskRoom::Of(folder.path() / "a/b");
    ASSERT_TRUE(room);
    const auto top = DiskRoom::Of(room->mountPoint);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->mountPoint, room->mountPoint);
    EXPECT_TRUE(fs::canonical(folder.path()).string().starts_with(room->mountPoint.string()));
    EXPECT_FALSE(DiskRoom::Of(folder.path() / "missing"));
}

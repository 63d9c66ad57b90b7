/*
 * Takes preferences and files into a snapshot, turns it into text, and reads that text back as
 * another device would. Parse fills the snapshot without touching what is stored; Apply then
 * writes the values out, and CheckChangedValues lists the keys whose stored value differs. The
 * tests cover the text format, the revision count, each kind of value, and text that is damaged or
 * names places beyond the data folder.
 */
#include "framework/services/snapshot/DataSnapshot.h"
#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Preferences.h"
#include "tests/framework/services/ServiceTest.h"

using namespace Engine;
using namespace Tavrin;
namespace Prefs = EncryptedPlayerPrefs;
using Type = DataSnapshot::ValueType;
using Keys = std::vector<std::string>;

namespace {

class Snapshot : public ServiceTest {
protected:
    // Wraps readable entries in the outer Base64 layer, and entries() takes it off again, so that
    // tests can spell out the text between.
    bool ParseEntries(const std::string& entries) { return snapshot.Parse(ConvertUtil::StringToBase64(entries)); }
    std::string entries() const { return ConvertUtil::Base64ToString(snapshot.ToString()); }

    DataSnapshot snapshot;
};

} // namespace

TEST_F(Snapshot, ItsRevisionRisesWithEachRoundTrip) {
    EXPECT_EQ(snapshot.ToString(), "");
    EXPECT_FALSE(snapshot.Parse(""));
    snapshot.SetInt("K", 123);
    // Entries are separated by "|" and their fields by ":": key, kind, whether the value is kept
    // encrypted, and the value in Base64 with commas in place of "=". So 123 under K becomes MTIz.
    EXPECT_EQ(entries(), "_CLOUDDATA_REVISION:2:1:MQ,,|_CLOUDDATA_TIMESTAMP:2:1:MA,,|K:2:1:MTIz");
    // ToString writes the next revision but does not advance the snapshot itself; Parse does, by
    // taking over what it reads. That is why the first round still gives 1 after the call to
    // entries() above.
    for (int revision = 1; revision <= 3; ++revision) {
        ASSERT_TRUE(snapshot.Parse(snapshot.ToString()));
        EXPECT_EQ(snapshot.revision(), revision);
        EXPECT_EQ(snapshot.GetInt("K"), 123);
    }
    EXPECT_FALSE(snapshot.Parse("not base64!"));
    // The first entry is well formed and the second is cut short. The revision stays 3, so a text
    // that fails halfway leaves nothing behind.
    EXPECT_FALSE(ParseEntries("_CLOUDDATA_REVISION:2:1:OQ,,|_CLOUDDATA_TIMESTAMP:2"));
    EXPECT_EQ(snapshot.revision(), 3);
}

TEST_F(Snapshot, CarriesEveryKindToAnotherDevice) {
    Prefs::SetString("name", "a|b:c;é");
    Prefs::SetFloat("speed", -1.5f);
    Preferences::SetInt("coins", 7);
    Preferences::SetInt("muted", 1);
    Prefs::SetFloatArray("times", {0.25f, 2});
    Prefs::SetIntArray("snakes", {1, -2});
    Prefs::SetBoolArray("seen", {true, false});
    Prefs::SetStringArray("tags", {"x;y", ""});
    data.Write("notes.txt", ConvertUtil::EncryptData("dear diary"));
    // Without a value, a setter picks up what is stored under the key and returns false if there
    // is nothing. Passing false reads the plain preferences instead of the encrypted ones, and the
    // two do not stand in for each other: "coins" is found just as plain, "name" just as
    // encrypted.
    EXPECT_TRUE(snapshot.SetString("name") && snapshot.SetFloat("speed") && snapshot.SetInt("coins", false) &&
                snapshot.SetBool("muted", false) && snapshot.SetFloatArray("times") && snapshot.SetIntArray("snakes") &&
                snapshot.SetBoolArray("seen") && snapshot.SetStringArray("tags") &&
                snapshot.SetFileContents("notes.txt") && snapshot.SetFileContents("plain.txt", "hello", false));
    EXPECT_FALSE(snapshot.SetInt("coins") || snapshot.SetString("name", false) || snapshot.SetFileContents("none"));

    const std::vector<DataSnapshot::Item> items{{"name", Type::String},      {"speed", Type::Float},
                                                {"coins", Type::Int, false}, {"muted", Type::Bool, false},
                                                {"times", Type::FloatArray}, {"snakes", Type::IntArray},
                                                {"seen", Type::BoolArray},   {"tags", Type::StringArray},
                                                {"notes.txt", Type::File},   {"nowhere", Type::Int}};
    // Plays the part of the other device by clearing what was stored.
    Prefs::DeleteAll();
    Files::Delete("notes.txt");
    DataSnapshot received;
    ASSERT_TRUE(received.Parse(snapshot.ToString()));
    // Nine of the ten items differ. "nowhere" is not in the snapshot and so does not count as
    // changed.
    EXPECT_EQ(received.CheckChangedValues(items).size(), 9u);
    received.Apply();
    EXPECT_EQ(received.CheckChangedValues(items), Keys());
    EXPECT_EQ(Prefs::GetString("name"), "a|b:c;é");
    EXPECT_EQ(Prefs::GetStringArray("tags"), (Keys{"x;y", ""}));
    EXPECT_EQ(Prefs::GetInt("_CLOUDDATA_REVISION"), 1);
    EXPECT_EQ(Preferences::GetInt("muted"), 1);
    EXPECT_EQ(ConvertUtil::DecryptData(*Files::Read(data.path() / "notes.txt")), "dear diary");
    EXPECT_EQ(Files::Read(data.path() / "plain.txt"), "hello");

    // Off by 0.00001, which four decimals would not show, and still reported: the comparison is
    // finer than the text SetFloat writes.
    Prefs::SetFloat("speed", -1.50001f);
    Prefs::AddIntArray("snakes", 3);
    EXPECT_EQ(received.CheckChangedValues(items), (Keys{"speed", "snakes"}));
}

TEST_F(Snapshot, WritesFloatsWithAPointAndReadsEitherSign) {
    // German writes a decimal comma, so this culture would show up in the text if the conversion
    // followed it.
    Culture::SetCurrent(Culture::FromName("de-DE"));
    snapshot.SetFloat("f", 0.123456f);
    EXPECT_EQ(snapshot.GetString("f"), "0.1235");
    for (const char* text : {"2.5000", "2,5000"}) {
        snapshot.SetString("f", text);
        EXPECT_EQ(snapshot.GetFloat("f"), 2.5f) << text;
    }
}

TEST_F(Snapshot, AHostileOneChangesNothingOutsideTheDataFolder) {
    // Both characters separate parts of the text, so a key that holds one is refused.
    EXPECT_FALSE(snapshot.SetInt("a:b", 1) || snapshot.SetString("a|b", "c"));
    EXPECT_TRUE(snapshot.isEmpty());

    const TempFolder outside;
    const std::string victim = outside.Write("victim", "mine");
    std::filesystem::create_directory_symlink(outside.path(), data.path() / "link");
    // A path that climbs out of the data folder with "..", next to the full path and the link as
    // three ways to the same outside folder.
    const std::string climbing = std::filesystem::relative(outside.path() / "new", data.path());
    ASSERT_TRUE(ParseEntries(victim + ":9:0:MQ,,|" + climbing + ":9:0:MQ,,|link/victim:9:0:MQ,,|odd:77:0:?|" +
                             "before:2:0:MA,,|before:2:0:MQ,,|broken:2:0:?|after:2:0:MQ,,"));
    // Parse accepts the unreadable "?", and Apply throws on reaching it. Entries are applied in
    // order and not rolled back: the file entries and the unknown kind 77 are passed over,
    // "before" keeps the later of its two values, and "after" is never reached.
    EXPECT_THROW(snapshot.Apply(), FormatError);
    EXPECT_EQ(Files::Read(victim), "mine");
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "new"));
    EXPECT_EQ(Preferences::GetInt("before"), 1);
    EXPECT_FALSE(Preferences::HasKey("after"));
}

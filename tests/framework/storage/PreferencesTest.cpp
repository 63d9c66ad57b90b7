/*
 * Pins down the stored form of preferences and what reads answer when that form does not fit. A
 * typed write leaves its value under the key and a digest under a second key derived from it; a
 * typed read gives its default when the two disagree. The tests therefore write through the typed
 * functions and use Preferences to look at the raw entry or to change it without its digest. Array
 * blocks and the Safe values build on the same entries. Preferences, Config and Culture are
 * reached through static calls, so settings must be in place before the write or read that depends
 * on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/prefs/PlayerPrefsExtension.h"
#include "framework/storage/prefs/PreferenceArrays.h"
#include "framework/storage/prefs/SafeBigInteger.h"
#include "platform/base/Config.h"
#include "platform/base/text/NumberText.h"
#include "platform/io/Base64.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using namespace Tavrin;
using namespace Tavrin::EncryptedPlayerPrefs;
using namespace std::string_literals;
using SafeData::SyncMode;
using testing::ElementsAre;
using testing::IsEmpty;

// The digest joins key, type name, configured key, install text and value. The value is written as
// the current culture writes it, hence the comma in -0,5. Changing the order or wording of these
// parts would make every existing record fail its check.
TEST(EncryptedPlayerPrefs, TheRecordCoversKeyTypeInstallAndValue) {
    Config::Set("TAVRIN_PREFS_KEY", "abcdefghijklmnopqrstuvwxyz!");
    Preferences::SetString("_TQ_", "install");
    Culture::SetCurrent(Culture::FromName("de-DE"));
    SetFloat("k", -0.5f);
    EXPECT_EQ(Preferences::GetString("k_dbl_tq"), ConvertUtil::MD5("k_float_abcdefghijklmnopqrstuvwxyz!install_-0,5"));
    // The install text lies in the same store, but HasKey does not report it as a preference.
    EXPECT_FALSE(HasKey("_TQ_"));
    EXPECT_TRUE(IsEncryptedKey("k_dbl_tq"));
    EXPECT_EQ(DecryptKey("k_dbl_tq"), "k");
}

// A value whose digest is absent or does not fit is never returned; the caller's default comes
// back instead.
TEST(EncryptedPlayerPrefs, WhatWasWrittenFromOutsideReadsAsTheDefault) {
    PlayerPrefsExtension::SetBool("k", true);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("k"));
    EXPECT_EQ(GetInt("k", 7), 7);
    // Still 7 although 8 is offered, because the first read stored its default.
    EXPECT_EQ(GetInt("k", 8), 7);

    Preferences::SetInt("k", 4);
    // The raw write changed the value but not the digest made for 7, so the read is refused. The
    // refused 4 stays in the store, as the raw read below shows.
    EXPECT_EQ(GetInt("k", -1), -1);
    EXPECT_TRUE(GetBool("k", true));
    EXPECT_EQ(Preferences::GetInt("k"), 4);
    SetInt("k", 2);
    // A bool read accepts an int record, and 2 does not count as true. A string read of the same
    // record gets its default.
    EXPECT_FALSE(GetBool("k", true));
    EXPECT_EQ(GetString("k", "another type"), "another type");

    // An empty string is a value of its own and must not be mistaken for a missing one.
    SetString("s", "");
    EXPECT_EQ(GetString("s", "x"), "");
    // The install text is part of each digest, so replacing it invalidates what was written
    // before.
    Preferences::SetString("_TQ_", "another install");
    EXPECT_EQ(GetString("s", "x"), "x");
}

TEST(EncryptedPlayerPrefs, ValuesSurviveARestartAlsoAfterAWipe) {
    const TempFolder folder;
    Preferences::Open(folder.path() / "preferences.db");
    SetInt("before", 1);
    DeleteAll();
    SetInt("after", 2);
    SetFloat("time", 12.345678f);

    // Opening the same file again stands in for a restart: the values must come from disk, with
    // the float equal to the last bit.
    Preferences::Open(folder.path() / "preferences.db");
    EXPECT_FALSE(HasKey("before"));
    EXPECT_EQ(GetInt("after"), 2);
    EXPECT_EQ(GetFloat("time"), 12.345678f);
    // Closes the store while its folder still exists; the folder object is destroyed on leaving
    // the test.
    Preferences::Close();
}

// Digests contain numbers as the writing culture spells them, so a read under another culture must
// still recognise them. Negative fractions bring both the minus sign and the decimal separator
// into play, and the nested loops try each locale as writer against each as reader.
TEST(EncryptedPlayerPrefs, AChangeOfLocaleLosesNoNumber) {
    const char* locales[] = {"en-US", "de-DE", "sv-SE", "ar-EG", "fa-IR", "he-IL"};
    for (const char* written : locales) {
        for (const char* read : locales) {
            SCOPED_TRACE(written + " to "s + read);
            Culture::SetCurrent(Culture::FromName(written));
            SetInt("int", -3);
            SetFloat("float", -1.5e-7f);
            SafeData::Set("double", -1234.5, SyncMode::Normal);
            SafeData::Set("hidden", -1.25f, SyncMode::Encrypt);

            Culture::SetCurrent(Culture::FromName(read));
            EXPECT_EQ(GetInt("int"), -3);
            EXPECT_EQ(GetFloat("float"), -1.5e-7f);
            EXPECT_EQ(SafeData::Get("double", 0.0, SyncMode::Normal), -1234.5);
            EXPECT_EQ(SafeData::Get("hidden", 0.f, SyncMode::Encrypt), -1.25f);
        }
    }
}

TEST(EncryptedPlayerPrefs, DatesAndSpansAreStoredAsText) {
    EXPECT_EQ(GetDateTime("d"), DateTime());
    // Reading the missing key stored the default date, in its round-trip text form.
    EXPECT_EQ(Preferences::GetString("d"), "0001-01-01T00:00:00.0000000");
    SetDateTime("d", DateTime::FromParts(2024, 5, 1, 10, 20, 30, DateTime::Kind::Utc));
    EXPECT_EQ(GetDateTime("d").ToString("o"), "2024-05-01T10:20:30.0000000Z");
    SetTimeSpan("t", TimeSpan::FromSeconds(93784.5));
    // 93784.5 seconds are 86400 + 7200 + 180 + 4.5, that is 1 day, 2 hours, 3 minutes and 4.5
    // seconds.
    EXPECT_EQ(Preferences::GetString("t"), "1.02:03:04.5000000");
    EXPECT_EQ(GetTimeSpan("t").totalSeconds(), 93784.5);
    // Text that passes the digest check but is no date throws; the default covers only missing or
    // refused entries.
    EXPECT_THROW(GetDateTime("t"), FormatError);
}

// These literals are the storage format. A change that breaks one of them also makes blocks
// already saved by players unreadable.
TEST(PreferenceArrays, BlocksHaveTheirStoredForm) {
    // Stores the items, compares the raw block, reads them back and asks for the type. The
    // decltype does not call get; it only gives items the getter's result type, so the braced
    // lists below know what to become.
    const auto check = [](auto set, auto get, decltype(get("")) items, const char* block, ValueType type) {
        set("k", items);
        EXPECT_EQ(Preferences::GetString("k"), block);
        EXPECT_EQ(get("k"), items) << block;
        EXPECT_EQ(GetValueType("k", block), type) << block;
    };
    using enum ValueType;
    check(SetFloatArray, GetFloatArray, {}, "AA==", FloatArray);
    check(SetFloatList, GetFloatList, {1.5f}, "AAAAwD8=", FloatArray);
    check(SetIntArray, GetIntArray, {1, -2}, "AQEAAAD+////", IntArray);
    check(SetBoolArray, GetBoolArray, {true, false, true}, "AgMAAAAF", BoolArray);
    // Flags are packed eight to a byte, so nine of them need a second byte.
    check(SetBoolArray, GetBoolArray, std::vector(9, true), "AgkAAAD/AQ==", BoolArray);
    check(SetStringArray, GetStringArray, {}, "Aw==|", StringArray);
    check(SetStringArray, GetStringArray, {"ab", "", "c"}, "AwIAAQ==|abc", StringArray);
    // The first bar ends the block of lengths and the items follow without separators. Lengths
    // alone divide them, which is why an item that is itself a bar survives.
    check(SetStringArray, GetStringArray, {"é🐍", "|"}, "AwMB|é🐍|", StringArray);
    check(SetVector2Array, GetVector2Array, {Vec2(1, 2)}, "BAAAgD8AAABA", Vector2Array);
    check(SetVector3Array, GetVector3Array, {Vec3(1, 2, 0)}, "BQAAgD8AAABAAAAAAA==", Vector3Array);
    check(SetQuaternionArray, GetQuaternionArray, {Quat(1, 0, 0, 0)}, "BgAAAAAAAAAAAAAAAAAAgD8=", QuaternionArray);
    check(SetColorArray, GetColorArray, {BLACK}, "BwAAAAAAAAAAAAAAAAAAgD8=", ColorArray);
    check(SetDateTimeArray, GetDateTimeArray, {Engine::DateTime()}, "CBs=|0001-01-01T00:00:00.0000000", DateTimeArray);
    check(SetTimeSpanArray, GetTimeSpanArray, {Engine::TimeSpan()}, "CQg=|00:00:00", TimeSpanArray);

    SetVector2("k", {1, 2});
    EXPECT_EQ(Preferences::GetString("k"), "AAAAgD8AAABA");
    EXPECT_EQ(GetVector2("k"), Vec2(1, 2));
    // A stored Vector2 is not stretched into a Vector3; the default is returned.
    EXPECT_EQ(GetVector3("k", Vec3(9)), Vec3(9));

    SetInt("k", 7);
    EXPECT_EQ(GetValueType("k", "7"), Int);
    // The type is found by checking the given text against the record, so a text other than the
    // stored one has no type.
    EXPECT_EQ(GetValueType("k", "8"), Unknown);
    // A bar in ordinary text does not turn it into an array. The argument is evaluated first, so
    // the string is stored before its type is asked for.
    EXPECT_EQ(GetValueType("k", SetString("k", "left|right")), String);
}

// Array and list functions share one stored form and can be mixed on a key. Adding an int skips
// one already present unless false is passed, while bools are added regardless, since a unique
// bool array could hold two items at most.
TEST(PreferenceArrays, DefaultsAreStoredAndAddingMayBeUnique) {
    EXPECT_THAT(GetIntArray("given", {5}), ElementsAre(5));
    EXPECT_THAT(GetIntList("filled", 7, 2), ElementsAre(7, 7));
    EXPECT_THAT(AddIntArray("given", 5), ElementsAre(5));
    EXPECT_THAT(AddIntList("given", 5, false), ElementsAre(5, 5));
    AddIntArray("filled", 1);
    EXPECT_THAT(GetIntArray("filled"), ElementsAre(7, 7, 1));
    AddBoolArray("flags", true);
    EXPECT_THAT(AddBoolArray("flags", true), ElementsAre(true, true));
}

TEST(PreferenceArrays, CorruptBlocksAreLoggedAndReadAsEmpty) {
    const auto check = [](auto get, const std::string& block, const std::string& line) {
        const LogCapture log;
        // SetString gives the bad block a valid digest, so the read gets past that check and
        // reaches the block parser.
        SetString("k", block);
        EXPECT_THAT(get("k"), IsEmpty()) << block;
        EXPECT_THAT(log.lines(), ElementsAre("[TAVRIN::EncryptedPlayerPrefs] " + line));
    };
    const std::string corrupt = ":: Corrupt preference file for k";
    // This is the float block from the test above; a wrong type has its own message, apart from
    // corruption.
    check(GetIntArray, "AAAAwD8=", "GetArray<T>:: k is not a Int32 array");
    check(GetIntArray, "", "GetArray<T>" + corrupt);
    // Thirteen bytes leave twelve after the type, which is not a multiple of the eight that a
    // Vector2 takes.
    check(GetVector2Array, Base64::Encode(std::string(13, 4)), "GetArray<T>" + corrupt);
    check(GetBoolArray, "AgAA", "GetBoolArray" + corrupt);
    // The four bytes after the type are the count: here -1, and in the next case INT_MAX. Neither
    // may lead to an allocation of that size.
    check(GetBoolArray, Base64::Encode("\2\xff\xff\xff\xff"), "GetBoolArray" + corrupt);
    check(GetBoolArray, Base64::Encode("\2\xff\xff\xff\x7f"), "GetBoolArray" + corrupt);
    // The lengths promise the three characters of "abc", but only two follow.
    check(GetStringArray, "AwIAAQ==|ab", "GetStringArray" + corrupt);
    check(GetTimeSpanArray, "no bar", "GetTimeSpanArray" + corrupt);

    // A count of ten with one byte of flags is tolerated: eight come from the byte and the other
    // two read as false. The s suffix keeps the zero bytes, where a plain literal would end at the
    // first.
    SetString("k", Base64::Encode("\2\x0a\0\0\0\xff"s));
    EXPECT_THAT(GetBoolArray("k"), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
    SetString("k", "plain text");
    EXPECT_THROW(GetIntArray("k"), FormatError);
}

// 255 characters is the longest item accepted. One more is refused with a single log line, and
// both the answer and the store keep the old items.
TEST(PreferenceArrays, AnItemTooLongIsRefusedAndTheOldOnesStay) {
    const std::string longest(255, 'a');
    const LogCapture log;
    SetStringArray("k", {longest});
    EXPECT_THAT(AddStringArray("k", longest + "a"), ElementsAre(longest));
    EXPECT_THAT(GetStringArray("k"), ElementsAre(longest));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SafeValues, CountWithoutHoldingThePlainNumber) {
    SafeInt coins(123456);
    EXPECT_EQ(coins.Incr(1), 123457);
    const int plain = coins.Get();
    // Searches the object's own bytes for those of the plain int; a null result means they do not
    // occur there.
    EXPECT_EQ(memmem(&coins, sizeof coins, &plain, sizeof plain), nullptr);
    coins.Reset(INT_MAX);
    EXPECT_EQ(coins.Get(), INT_MAX);
    // Counting past INT_MAX wraps round to INT_MIN.
    EXPECT_EQ(coins.Incr(1), INT_MIN);

    SafeFloat time(0.1f);
    // Adding 0.1f a thousand times in plain float arithmetic would drift, yet the sum must be
    // exactly 100.1f.
    for (int i = 0; i < 1000; ++i) time.Incr(0.1f);
    EXPECT_EQ(time.Get(), 100.1f);
    EXPECT_TRUE(time.Equal(100.1f));
    // Precision is a step size and not a number of digits: with step 1, 100.1 becomes 100.
    time.SetPrecision(1);
    EXPECT_EQ(time.Get(), 100);

    // Doubles are held in steps of a thousandth. 2.0004 drops to 2.0, and the half in -1.0005 goes
    // away from zero to -1.001.
    for (const auto& [given, held] : {std::pair(1.05, 1.05), {2.0004, 2.0}, {-0.5, -0.5}, {-1.0005, -1.001}})
        EXPECT_EQ(SafeDouble(given).Get(), held);
    SafeDouble kept(1.5);
    // A refused NaN must leave the held 1.5 as it was, so adding 1 gives 2.5.
    EXPECT_ANY_THROW(kept.Reset(NAN));
    EXPECT_EQ(kept.Incr(1), 2.5);
}

TEST(SafeValues, MirroredValuesStartFromTheStore) {
    for (const SyncMode mode : {SyncMode::Normal, SyncMode::Encrypt}) {
        // Mirrored values prefer what is stored to their initial value, so leftovers of the first
        // mode would spoil the second round.
        DeleteAll();
        // Each temporary writes its result to the store and is gone at the end of the statement.
        // The objects built below can only know -5 and the other results from there.
        SafeInt(5, "int", mode).Incr(-10);
        SafeBool(true, "bool", mode).Toggle();
        SafeFloat("float", mode).Incr(1.5f);
        SafeDouble("double", mode).Incr(-0.125);
        SafeBigInteger(1, "big", mode).Incr(PowerOfTen(30));
        const SafeString text("first", "text", mode);
        SafeData::Set("text", "second", mode);

        EXPECT_EQ(SafeInt("int", mode).Get(), -5);
        EXPECT_FALSE(SafeBool(true, "bool", mode).Get());
        EXPECT_EQ(SafeFloat("float", mode).Get(), 1.5f);
        EXPECT_EQ(SafeDouble("double", mode).Get(), -0.125);
        EXPECT_EQ(SafeBigInteger("big", mode).Get().get_str(), "1000000000000000000000000000001");
        // The entry was changed after text was constructed, so Get has to consult the store and
        // not a copy taken at the start.
        EXPECT_EQ(text.Get(), "second");
        EXPECT_EQ(Preferences::GetString("text") == "second", mode == SyncMode::Normal);
    }
}

TEST(SafeData, CipherFailuresLoseNothing) {
    SetString("k", "not enciphered");
    // The text has a valid digest but cannot be deciphered, which counts as missing.
    EXPECT_EQ(SafeData::Get("k", 3, SyncMode::Encrypt), 3);

    SafeData::Set("k", 4, SyncMode::Encrypt);
    const std::string stored = GetString("k");
    Config::Set("TAVRIN_AES_KEY", "wrong-length-secret");
    const LogCapture log;
    // With an unusable cipher key the write is dropped, and the entry enciphered before stays. The
    // log names the setting but must not reveal its value.
    SafeData::Set("k", 5, SyncMode::Encrypt);
    EXPECT_EQ(GetString("k"), stored);
    EXPECT_TRUE(log.Contains("TAVRIN_AES_KEY"));
    EXPECT_FALSE(log.Contains("secret"));
}

/*
 * Pins down the conversions between values and text: digests, Base64, enciphered strings, JSON
 * documents, primitives and members looked up by name. Most expectations are exact strings, since
 * stored or exchanged text depends on them. Tests whose numbers could be read differently under
 * another culture set the current culture first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "framework/storage/convert/ConvertUtil.h"
#include "framework/storage/convert/JsonObjectExtensions.h"
#include "framework/storage/convert/ObjectExtension.h"
#include "platform/base/BigInt.h"
#include "platform/io/Crypto.h"

using namespace Tavrin;
using namespace std::string_literals;
using Engine::FormatError;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// Numbered from zero, so 1 is read as LEFT and 2 as RIGHT in the tests below.
enum class Side { NONE, LEFT, RIGHT };
ENGINE_ENUM(Side, NONE, LEFT, RIGHT)

struct Snake : Reflectable {
    // Lookups go by the flags given here, not by C++ access: length is open in the struct but
    // listed as non-public. The property is computed from the current length on each read and
    // captures this, so it must not be read after the snake is gone.
    void ListMembers(MemberList& members) const override {
        members.Field("length", length, MemberFlags::INSTANCE | MemberFlags::NON_PUBLIC);
        members.Field("rival", rival);
        members.Field("species", SPECIES, MemberFlags::STATIC | MemberFlags::PUBLIC);
        members.Property("isLong", [this] { return length > 10; });
    }

    static constexpr int SPECIES = 41;
    int length = 3;
    // Not owned. Null ends a nested path, as the lookup tests show.
    const Snake* rival = nullptr;
};

} // namespace

TEST(ConvertUtil, DigestsAndBase64) {
    using namespace ConvertUtil;
    std::istringstream stream("abc");
    EXPECT_EQ(MD5(stream), "900150983cd24fb0d6963f7d28e17f72");
    // The first four digest bytes, 90 01 50 98, are read with the lowest first, giving 0x98500190,
    // which is negative as an int.
    EXPECT_EQ(MD5HashToInt("abc"), static_cast<int>(0x98500190));
    // By default the padding is written as commas instead of equals signs, and reading takes the
    // same flag.
    EXPECT_EQ(StringToBase64("a"), "YQ,,");
    EXPECT_EQ(StringToBase64("a", false), "YQ==");
    // The backslash keeps the question marks from forming a trigraph. Plain Base64 would give a
    // plus and a slash where the minus and the underscore stand.
    EXPECT_EQ(StringToWebSafeBase64("?\?>???"), "Pz8-Pz8_");
    EXPECT_EQ(Base64ToString("YQ,,"), "a");
    EXPECT_THROW(Base64ToString("YQ,,", false), FormatError);
    // Keys keep the order in which they were added, so b stays in front of a.
    EXPECT_EQ(Base64ToString(JsonToBase64({{"b", 1}, {"a", "x"}})), R"({"b":1,"a":"x"})");
    // The nick joins the first three and the last four characters: ab1 and 34ef. A shorter text is
    // used whole for both halves.
    EXPECT_EQ(CreateNick("ab12cd34ef"), "User#ab134ef");
    EXPECT_EQ(CreateNick("ab"), "User#abab");
    EXPECT_EQ(ConvertSpeedH2M(30), 1);
    EXPECT_EQ(ConvertSpeedM2H(1), 30);
}

TEST(ConvertUtil, EnciphersUnderAFixedOrAFreshVector) {
    using namespace ConvertUtil;
    const std::string key = "0123456789abcdef0123456789abcdef";
    // Five bytes are padded to one block of 16, which is 24 characters of Base64. A fixed vector
    // makes the result repeatable.
    EXPECT_EQ(Encrypt("snake", key, "fedcba9876543210", false), "HMiJNoy1uWdoUJ3GnXpl0Q==");
    // The vector travels in front of the first bar, so none is passed in. What follows the second
    // bar is not used.
    EXPECT_EQ(Decrypt("ZmVkY2JhOTg3NjU0MzIxMA==|HMiJNoy1uWdoUJ3GnXpl0Q==|ignored", key, {}, false), "snake");

    const std::string text = EncryptData("señor");
    // Two runs of 24 characters hold 16 bytes each: the vector, then the single block that the six
    // UTF-8 bytes fill.
    EXPECT_THAT(text, testing::MatchesRegex("[-_A-Za-z0-9]{22},,\\|[-_A-Za-z0-9]{22},,"));
    // A new vector for each call gives equal texts different results, so enciphered texts cannot
    // be compared for equality.
    EXPECT_NE(text, EncryptData("señor"));
    EXPECT_EQ(DecryptData(text), "señor");
    // Empty text passes both ways as it is, without a vector.
    EXPECT_EQ(EncryptData("") + DecryptData(""), "");
    // Without a bar the format is refused. With one, both parts decode to a single byte, and the
    // cipher refuses them.
    EXPECT_THROW(DecryptData("YQ,,"), FormatError);
    EXPECT_THROW(DecryptData("YQ,,|YQ,,"), Engine::Crypto::Error);
}

TEST(JsonObjectExtensions, ParsingTakesTheFirstValueOfTheRightKind) {
    using namespace JsonObjectExtensions;
    // The value ends at its matching brace. The brace and the escaped quote inside the string do
    // not count, and the text and null characters after it are dropped.
    EXPECT_EQ(Stringify(Parse(R"( {"a": "}\"\\", "b": [1]} trailing})" + "\0\0"s)), R"({"a":"}\"\\","b":[1]})");
    EXPECT_EQ(ParseToList("[1, 2]\0"s).size(), 2u);
    // Well-formed JSON of the other kind throws, whereas text that cannot be read at all gives
    // null. Nesting of 99999 levels counts as unreadable.
    EXPECT_THROW(Parse("[1]"), JsonError);
    EXPECT_THROW(ParseToList("{}"), JsonError);
    for (const std::string& text :
         {""s, "null"s, "<html>"s, "{\"a\":"s, std::string(99999, '[') + std::string(99999, ']')})
        EXPECT_TRUE(Parse(text).is_null());
    // A byte that is not valid UTF-8 is written as the replacement character instead of failing.
    EXPECT_EQ(Stringify({{"a", "\xff"}}), "{\"a\":\"\ufffd\"}");
}

TEST(JsonObjectExtensions, ScalarsGoThroughTheirTextInAnyCulture) {
    using namespace JsonObjectExtensions;
    // Swedish uses a decimal comma, so a number written under one culture and read under another
    // would come out wrong here.
    Engine::Culture::SetCurrent(Engine::Culture::FromName("sv-SE"));
    const Json map = Parse(R"({"text": " 42 ", "whole": 3.0, "half": -2.5, "yes": true, "YES": "TRUE", "one": 1,
                               "big": 5000000000, "null": null, "side": "left", "list": [1]})");
    EXPECT_EQ(GetInt(map, "text"), 42);
    EXPECT_EQ(GetInt(map, "whole"), 3);
    EXPECT_EQ(GetInt(map, "absent", 7), 7);
    EXPECT_EQ(GetLong(map, "big"), 5000000000);
    EXPECT_EQ(GetFloat(map, "half"), -2.5f);
    EXPECT_EQ(GetString(map, "yes"), "True");
    EXPECT_TRUE(GetBool(map, "YES"));
    EXPECT_EQ(GetEnum<Side>(map, "side"), Side::LEFT);
    EXPECT_EQ(GetEnum<Side>(map, "one"), Side::LEFT);
    EXPECT_EQ(GetEnum(map, "absent", Side::RIGHT), Side::RIGHT);
    // Get yields a pointer and null for a JSON null. It checks the kind instead of converting, so
    // asking for a string where a number is stored throws.
    EXPECT_EQ(*Get<int64_t>(map, "one"), 1);
    EXPECT_EQ(Get<std::string>(map, "null"), nullptr);

    // In turn: a fraction, a boolean, a value beyond 32 bits, a null and a list. A key that is
    // present but null throws; the fallback is for absent keys.
    for (const char* key : {"half", "yes", "big", "null", "list"}) EXPECT_ANY_THROW(GetInt(map, key)) << key;
    EXPECT_THROW(GetBool(map, "one"), FormatError);
    EXPECT_THROW(GetEnum<Side>(map, "yes"), FormatError);
    EXPECT_THROW(Get<std::string>(map, "one"), JsonError);
    EXPECT_THROW(GetInt(nullptr, "one"), JsonError);
}

TEST(JsonObjectExtensions, ADecimalPointInATextIsNoGroupSeparator) {
    using namespace JsonObjectExtensions;
    // In German the point separates groups, so "1.5" read purely by the culture would become 15.
    // "1.000,5" uses both marks and is read the German way.
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    EXPECT_THAT(GetFloatList(Parse(R"({"rates": ["1.5", 1.5, "1,5", "1.000,5"]})"), "rates"),
                ElementsAre(1.5f, 1.5f, 1.5f, 1000.5f));
}

TEST(JsonObjectExtensions, ContainersAreHandedOutAndListsAreTyped) {
    using namespace JsonObjectExtensions;
    Json map = Parse(R"({"object": {}, "mixed": [1, "2"], "objects": [{}, null], "null": null})");
    // The containers are references into the map, so these additions show up in it. The list
    // handed out for an absent key is not stored, and a later call finds it empty again.
    GetDictionary(map, "object")["added"] = 1;
    GetList(map, "mixed").push_back(0);
    GetList(map, "absent").push_back(0);
    EXPECT_EQ(map["object"].size(), 1u);
    EXPECT_THAT(GetIntList(map, "mixed"), ElementsAre(1, 2, 0));
    EXPECT_THAT(GetEnumList<Side>(map, "mixed"), ElementsAre(Side::LEFT, Side::RIGHT, Side::NONE));
    EXPECT_EQ(GetDictionaryList(map, "objects").size(), 2u);
    EXPECT_TRUE(GetDictionary(map, "null").is_null());
    EXPECT_TRUE(GetList(map, "absent").empty());
    EXPECT_THAT(GetStringList(map, "absent"), IsEmpty());

    // An absent dictionary throws, unlike an absent list, while one stored as null is handed out
    // as null.
    EXPECT_THROW(GetDictionary(map, "absent"), JsonError);
    EXPECT_THROW(GetDictionary(map, "mixed"), JsonError);
    EXPECT_THROW(GetDictionaryList(map, "mixed"), JsonError);
    EXPECT_THROW(GetIntList(map, "object"), JsonError);
    EXPECT_THROW(GetStringList(map, "objects"), JsonError);
}

TEST(ReflectionUtil, ConvertsBetweenPrimitivesAndText) {
    using namespace ReflectionUtil;
    Engine::Culture::SetCurrent(Engine::Culture::Invariant());
    // Halves round to the even neighbour: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(GetValue<int>(2.5f), 2);
    EXPECT_EQ(GetValue<int>(3.5), 4);
    EXPECT_EQ(GetValue<float>("1.5"), 1.5f);
    // A detour through double would round this value up to 2 to the 63rd.
    EXPECT_EQ(GetValue<uint64_t>(INT64_MAX), uint64_t{INT64_MAX});
    EXPECT_EQ(GetValue<std::string>(true), "True");
    EXPECT_EQ(GetValue<std::string>(Engine::BigInt(1'234'567)), "1,235M");
    EXPECT_EQ(GetValue<Side>(2), Side::RIGHT);
    EXPECT_TRUE(GetValue<bool>(-3));
    // An empty input becomes zero for a number but stays empty for a string.
    EXPECT_EQ(std::any_cast<int>(ConvertValue(typeid(int), {})), 0);
    EXPECT_FALSE(ConvertValue(typeid(std::string), {}).has_value());

    // Starts out filled, to show that a failed conversion clears the result. 256 is one more than
    // a uint8_t holds.
    std::any converted = 1;
    EXPECT_FALSE(TryConvertValue(256, typeid(uint8_t), converted));
    EXPECT_FALSE(converted.has_value());
    EXPECT_THAT([] { GetValue<int>("abc"s); },
                ThrowsMessage<InvalidCastException>("Can't cast value 'abc' to type 'int'"));
}

TEST(ObjectExtension, ReadsListedMembersByName) {
    using namespace ObjectExtension;
    // Checked while compiling. Enums count as numbers; char and bool do not, although int8_t does.
    static_assert(IsNumbericType(uint64_t{}) && IsNumbericType(int8_t{}) && IsNumbericType(Side::LEFT));
    static_assert(!IsNumbericType('c') && !IsNumbericType(true) && !IsNumbericType<std::string>());

    Snake rival;
    rival.length = 20;
    Snake snake;
    snake.rival = &rival;
    EXPECT_EQ(GetField<int>(snake, "length"), 3);
    // The path follows the pointer to the rival, whose 20 is over the limit of 10; the snake's own
    // 3 is not.
    EXPECT_TRUE(GetNestedObject<bool>(snake, "rival.isLong"));
    // A null at the end of a path is an empty result. A path that has to go on past the null
    // throws, as checked below.
    EXPECT_FALSE(GetNestedObject(snake, "rival.rival").has_value());
    EXPECT_EQ(GetField<int>(snake, "species", MemberFlags::STATIC | MemberFlags::PUBLIC), 41);

    // Without flags a static member is not found, and the flags must also match on access: asking
    // for a public length fails.
    EXPECT_THROW(GetField(snake, "species"), FieldNotFoundException);
    EXPECT_THROW(GetField(snake, "length", MemberFlags::INSTANCE | MemberFlags::PUBLIC), FieldNotFoundException);
    EXPECT_THROW(GetProperty(snake, "length"), PropertyNotFoundException);
    // Values are cast exactly, so an int is not widened to a float.
    EXPECT_THROW(GetField<float>(snake, "length"), InvalidCastException);
    EXPECT_THROW(GetNestedObject(snake, "rival.rival.length"), PropertyOrFieldNotFoundException);
    // Compared letter for letter, so the message and this text have to change together.
    EXPECT_THAT([&] { GetFieldOrProperty(snake, "x"); },
                ThrowsMessage<PropertyOrFieldNotFoundException>(
                    "Couldn't find a filed nor a property with the name of 'x' inside of the object 'Snake'"));
}

#include <gtest/gtest.h>

#include <string>

#include "backend/wire/PlayerName.h"

using Backend::PlayerName;

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

} // namespace

TEST(PlayerName, RefusesWhatDrawsAsNothingOrAsSomethingElse) {
    const char* const hidden = "the name holds a control or invisible character";
    const char* const lookless = "the name holds an unassigned or private character";
    const char* const bare = "the name begins with a mark that has no letter to sit on";
    const std::pair<std::string, const char*> cases[] = {
        {Repeat("\u2800", 20), hidden},
        {"Bea\u2800", hidden},
        {"\U0001D159", hidden},
        {"Be\U0001D159a", hidden},
        {"\U00016FE4", hidden},
        {"B\U00016FE4ea", hidden},
        {"\u0301\u0301\u0301", bare},
        {"\u20DD", bare},
        {"\u0301Bea", bare},
        {"Bea\U000E0001", hidden},
        {"Bea\U0003FFFD", lookless},
        {"Bea\u0378", lookless},
        {"Bea\uFFFF", lookless},
        {"Bea\uFDD0", lookless},
        {"Bea\U0010FFFE", lookless},
        {"Bea\uE000", lookless},
        {"\uF8FF", lookless},
        {"Bea\U000F0000", lookless},
        // Joiners and selectors where they shape nothing hide in a name that looks like another.
        {"B\u200Dea", hidden},
        {"B\u200Cea", hidden},
        {"Bea\u200D", hidden},
        {"\u200D\U0001F40D", hidden},
        {"\U0001F469\u200D", hidden},
        {"\U0001F469\u200D\u200D\U0001F4BB", hidden},
        {"\u0628\u200C ", hidden},
        {"B\uFE0Fea", hidden},
        {"B\U000E0100ea", hidden},
        {"Bea\U000E0067\U000E0062\U000E007F", hidden},
        {"\U0001F3F4\U000E0067\U000E0062", hidden},
        {"\U0001F3F4\U000E007F", hidden},
        // Tags that spell no flag that exists draw as the plain black flag, with letters behind it.
        {"\U0001F3F4" + Repeat("\U000E007A", 7) + "\U000E007F", hidden},
        {"\U0001F3F4\U000E0075\U000E0073\U000E0074\U000E0078\U000E007F", hidden},
        {"\U0001F3F3\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", hidden},
        {"A\u180BB", hidden},
        {"A\u180EB", hidden},
        // Twenty graphemes of any length would make a name of any length.
        {"Z" + Repeat("\u0336", 10), "the name piles too much onto one letter"},
        {Repeat("\U0001F40D\u200D", 5) + "\U0001F40D", "the name piles too much onto one letter"},
        // Twenty chains of five emoji that no font joins draw as a hundred; so would piles of jamo, a grapheme each.
        {Repeat(Repeat("\U0001F40D\u200D", 4) + "\U0001F40D", 20), "the name holds too many characters for its length"},
        {Repeat(Repeat("\u1100", 9) + "\u1161", 20), "the name holds too many characters for its length"},
    };
    for (const auto& [sent, refusal] : cases) {
        const PlayerName name(sent, "");
        EXPECT_STREQ(name.refusal, refusal) << sent;
        EXPECT_EQ(name.shown, "") << sent;
    }
}

TEST(PlayerName, TakesHonestNamesOfAnyScriptAndCutsBetweenGraphemes) {
    const std::pair<std::string, std::string> cases[] = {
        {"李小龍", "李小龍"},
        {"さくら 🌸", "さくら 🌸"},
        {"김민준", "김민준"},
        // Hangul spelt in conjoining letters is one block each.
        {"\u1100\u1161\u11A8", "\u1100\u1161\u11A8"},
        {"سارة 🐍", "سارة 🐍"},
        // The non-joiner keeps a Persian letter from joining the next, which shows.
        {"علی\u200Cرضا", "علی\u200Cرضا"},
        {"می\u200Cخواهم", "می\u200Cخواهم"},
        {"नमस्ते", "नमस्ते"},
        // After a virama, a joiner or non-joiner chooses the conjunct's shape.
        {"क्\u200Dष", "क्\u200Dष"},
        {"श्री", "श्री"},
        {"ශ්\u200Dරී", "ශ්\u200Dරී"},
        {"Nguyễn Thị Ánh", "Nguyễn Thị Ánh"},
        {"ཀུན་བཟང་", "ཀུན་བཟང་"},
        {"Ἀλέξανδρος", "Ἀλέξανδρος"},
        {"Łukasz Żółć", "Łukasz Żółć"},
        {"❤️ Bea", "❤️ Bea"},
        {"Bea 1️⃣", "Bea 1️⃣"},
        {"👩🏽‍💻 Ada", "👩🏽‍💻 Ada"},
        {"🏳️‍🌈", "🏳️‍🌈"},
        {"👨‍👩‍👧‍👦", "👨‍👩‍👧‍👦"},
        {"👩🏻‍❤️‍💋‍👨🏼", "👩🏻‍❤️‍💋‍👨🏼"},
        {"🇩🇪🇯🇵", "🇩🇪🇯🇵"},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
        {"Bea 🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F "
         "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F",
         "Bea 🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F "
         "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F"},
        // A variant of a kanji, chosen with an ideographic selector.
        {"葛\U000E0100城", "葛\U000E0100城"},
        {"ᠮᠣᠩᠭᠣᠯ", "ᠮᠣᠩᠭᠣᠯ"},
        {"ᠮᠣᠩ\u180Bᠭᠣᠯ", "ᠮᠣᠩ\u180Bᠭᠣᠯ"},
        {"Bé\u0301a", "Bé\u0301a"},
        {"  Bea  ", "Bea"},
        // The cut keeps a letter with its accent, and an emoji sequence, whole.
        {Repeat("a", 19) + "e\u0301xyz", Repeat("a", 19) + "e\u0301"},
        {Repeat("a", 19) + "👩🏽‍💻xyz", Repeat("a", 19) + "👩🏽‍💻"},
        {Repeat("👨‍👩‍👧‍👦", 21), Repeat("👨‍👩‍👧‍👦", 20)},
        {Repeat("🇯🇵", 21), Repeat("🇯🇵", 20)},
        {Repeat("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 20),
         Repeat("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 20)},
        {Repeat("སྒྲུ", 21), Repeat("སྒྲུ", 20)},
        {Repeat("김", 25), Repeat("김", 20)},
        {Repeat("a", 19) + " bc", Repeat("a", 19)},
        {Repeat("a", 19) + "ی\u200Cر", Repeat("a", 19) + "ی"},
    };
    for (const auto& [sent, shown] : cases) {
        const PlayerName name(sent, "");
        EXPECT_EQ(name.refusal, nullptr) << sent << ": " << (name.refusal ? name.refusal : "");
        EXPECT_EQ(name.shown, shown) << sent;
    }
}

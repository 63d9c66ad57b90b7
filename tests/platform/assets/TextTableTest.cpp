/*
 * Checks the packaged translations for gaps, then feeds the table a faulty pack to see that each
 * kind of mistake is reported.
 */
#include <gtest/gtest.h>

#include "platform/assets/TextTable.h"

using namespace Engine;

TEST(TextTable, ThePackagedTextsAreComplete) {
    EXPECT_EQ(TextTable::languages(), (std::vector<std::string>{"en", "es", "de"}));
    for (const std::string& problem : TextTable::Check()) ADD_FAILURE() << problem;
}

TEST(TextTable, FindsWhatAuthorsGetWrong) {
    // Replaces the real pack for the rest of the process.
    TextTable::SetLoadFunction([](const std::string&) {
        return R"({"@a": {"en": "A", "es": "A"}, "a": {"en": "A", "es": "A"},
                   "@b": {"en": "B"}, "@c": {"en": "{0}", "es": "{1}"}})";
    });
    const std::vector<std::string> expected = {"language pack: @a is also in language pack",
                                               "language pack: @b lacks \"es\"",
                                               "language pack: @c has other placeholders in \"es\""};
    EXPECT_EQ(TextTable::Check(), expected);
    // "@b" has no Spanish text, so Get falls back to the English one.
    TextTable::SetLanguage("es");
    EXPECT_EQ(TextTable::Get("@b"), "B");
}

#include <gtest/gtest.h>

#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/localization/LocalizationTypes.h"
#include "framework/ui/localization/UILocalize2.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TextTable.h"
#include "platform/base/Paths.h"
#include "platform/io/Files.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/widgets/visuals/Label.h"
#include "tests/support/AssetOverlay.h"

using namespace Engine;
using namespace Tavrin;

namespace {

class Localization : public testing::Test {
protected:
    Localization() {
        RegisterWidgetTypes();
        RegisterLocalizationTypes();
    }

    const AssetOverlay assets{{"texts/test.json", R"({
        "@won": {"en": "Won {0}", "es": "Ganaste {0}", "de": "{0} gewonnen"},
        "@hat": {"en": "a hat", "es": "un gorro", "de": "Hut"}})"}};
};

} // namespace

TEST_F(Localization, ReadsKeysArgumentsAndLines) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"hat", "hat"},
                                                         {"@hat", "a hat"},
                                                         {"@unheard.of", "@unheard.of"},
                                                         {"@won|3", "Won 3"},
                                                         {"@won|@hat", "Won a hat"},
                                                         {"@won|", "Won "},
                                                         {"{0}-{1}||b", "-b"},
                                                         {"@hat|||@won|2", "a hat\nWon 2"},
                                                         {"|||", "\n"},
                                                         {"{7}|1|2|3|4|5|6|7|8", "8"},
                                                         {"@won|1|2|3|4|5|6|7|8|9", "Won {0}"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(Localization2::Get(text), shown) << text;
}

TEST_F(Localization, ALabelKeepsItsArgumentThroughAChangeOfLanguage) {
    SceneObject& object = SceneObject::Instantiate(Templates::Parse(R"({"Label": {}, "UILocalize2": {"key": "won"}})"));
    object.GetComponent<UILocalize2>()->SetText("@hat");
    EXPECT_EQ(object.GetComponent<Label>()->text(), "Won a hat");
    LanguageSettings::instance().SetLanguageCode("de");
    EXPECT_EQ(object.GetComponent<Label>()->text(), "Hut gewonnen");
    ASSERT_TRUE(object.GetComponent<UILocalize2>()->RunAction("SetValue", "fertig"));
    EXPECT_EQ(object.GetComponent<Label>()->text(), "fertig");
    ASSERT_TRUE(object.GetComponent<UILocalize2>()->RunAction("OnLocalize"));
    EXPECT_EQ(object.GetComponent<Label>()->text(), "Hut gewonnen");
    EXPECT_THROW(Templates::Parse(R"({"UILocalize2": {"key": "wno"}})"), AssetError);
}

TEST_F(Localization, ACodeWithoutARowIsSavedButShowsTheFirstLanguage) {
    LanguageSettings& settings = LanguageSettings::instance();
    settings.Init();
    EXPECT_FALSE(settings.GetLanguageCode().empty());
    settings.SetLanguageCode("es");
    EXPECT_EQ(Localization2::Get("@hat"), "un gorro");
    settings.SetLanguageCode("fi");
    settings.Init();
    EXPECT_EQ(settings.GetLanguageCode(), "fi");
    EXPECT_EQ(Localization2::Get("@hat"), "a hat");
}

TEST_F(Localization, ALanguagePackTakesThePlaceOfThePackagedTexts) {
    const TempFolder data;
    Paths::SetData(data.path());
    data.Write("pack.json", R"({"@hat": {"en": "a crown"}})");
    EXPECT_FALSE(Localization2::SetLoadFunction());
    EXPECT_EQ(Localization2::Get("@hat"), "a hat");
    Localization2::instance().languagePackFilepath = "pack.json";
    Localization2::ReloadData();
    EXPECT_EQ(Localization2::Get("@hat"), "a crown");

    // A damaged pack is kept for whoever wants to look at it, and the packaged texts stand in.
    data.Write("pack.json", R"({"@hat": {"en": "a cr)");
    Localization2::ReloadData();
    EXPECT_EQ(Localization2::Get("@hat"), "a hat");
    EXPECT_EQ(Files::Read(data.path() / "pack.json.damaged"), R"({"@hat": {"en": "a cr)");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "pack.json"));
}

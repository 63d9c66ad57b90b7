#pragma once

#include <string>
#include <string_view>

#include "framework/runtime/singletons/SingletonSO.h"

namespace Tavrin {

/// Turns the small expressions in which texts are written into what the player reads. As a settings asset, it can name
/// a language pack to read in place of the packaged texts.
class Localization2 : public SingletonSO<Localization2> {
public:
    /// A piece that begins with "@" is a key of the text table, "|" leads each of up to eight arguments of a format,
    /// and "|||" begins a new line: "@UI_0030|@DYN_PRIZE_0001". Throws `Engine::FormatError` for a wrong format.
    static std::string Get(std::string_view text);
    /// `Get` for a text that begins with "@". Any other stands as it is, "|" and all.
    static std::string GetIfKey(std::string_view text);

    /// Points the text table at the language pack. Answers false, and changes nothing, when none is named; when it
    /// cannot be read, answers false and points the table back at the packaged texts.
    static bool SetLoadFunction(bool force = false);
    /// Makes the text table read its data again, from the language pack if one is named.
    static void ReloadData();

    void Describe(Engine::Fields& fields) override;

    /// Within the packaged data folder. It is read through its copy in the player's folder.
    std::string languagePackFilepath;
    /// Where translators keep the texts. These are for authoring tools: the game does not read them.
    std::string sheedId;
    std::string workSheetName;
    std::string sheetDownloadFilepath = "assets/texts/Localization.csv";
};

} // namespace Tavrin

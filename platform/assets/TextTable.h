#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/CallbackList.h"

/// Every text that the player reads, by key and language.
///
/// It is read on first use from all of "texts/<subject>.json", each `{"@KEY": {"en": "...", "es": "...", ...}}`. A key
/// is the same with and without its leading "@".
namespace Engine::TextTable {

/// The text in the current language, or failing that in the first. An unknown key is warned of, and answered itself.
std::string Get(std::string_view key);
bool Has(std::string_view key);

/// In the order in which the files first name them.
const std::vector<std::string>& languages();
/// The first language until one is set.
std::string language();
/// Runs `onLanguageChanged` if that makes a difference.
void SetLanguage(const std::string& language);
CallbackList<>& onLanguageChanged();

/// Answers the bytes of one table in the form above, to be read in place of the packaged files.
using LoadFunction = std::function<std::string(const std::string& path)>;
/// Applies to the next reading. An empty function brings back the packaged files.
void SetLoadFunction(LoadFunction load);
bool isLoaded();
/// Makes the next use read the table again.
void Unload();

/// What is wrong with the table: keys defined twice, missing languages, and translations that differ in their
/// placeholders.
std::vector<std::string> Check();

/// Lets authored fields be checked against the table. `Names("text")` is for a text to show, in which each
/// "|"-separated piece that begins with "@" must be a key; `Names("text key")` is for a key alone.
void InstallNameChecks();

} // namespace Engine::TextTable

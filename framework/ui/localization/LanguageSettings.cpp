/*
 * Keeps the chosen language code in the encrypted preferences and brings fonts and texts into line
 * with it. Init and SetLanguageCode both end in Apply, which finds the row for the code, redirects
 * the three shared font names and then switches the text table. The saved code is left as it is
 * even when Apply falls back to another row.
 */
#include "framework/ui/localization/LanguageSettings.h"

#include "framework/storage/device/DeviceUtil.h"
#include "framework/storage/prefs/EncryptedPlayerPrefs.h"
#include "framework/ui/providers/TemplateUtil.h"
#include "platform/assets/Fields.h"
#include "platform/assets/TextTable.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {
namespace {

void RedirectFont(const std::string& reference, const std::string& templatePath) {
    // If the template cannot be loaded, the font name keeps pointing where it did.
    if (const auto sample = TemplateUtil::Load<Engine::Label>(templatePath))
        Engine::Label::RedirectFont(reference, sample->font);
}

} // namespace

void LanguageSetting::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, language, fontHeader, fontNormal, fontNumber);
}

void LanguageSettings::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, fontHeader, fontNormal, fontNumber, settings);
}

void LanguageSettings::Init() {
    const std::string saved = GetLanguageCode();
    if (saved.empty())
        SetLanguageCode(DeviceUtil::GetLanguageCode(false));
    else
        Apply(saved);
}

std::string LanguageSettings::GetLanguageCode() const {
    return EncryptedPlayerPrefs::GetString(PF_KEY_LANGUAGE, "");
}

void LanguageSettings::SetLanguageCode(const std::string& language) {
    // A code equal to the saved one is neither saved nor applied again.
    if (language == GetLanguageCode()) return;
    EncryptedPlayerPrefs::SetString(PF_KEY_LANGUAGE, language);
    Apply(language);
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() const {
    std::vector<std::string> codes;
    for (const LanguageSetting& row : settings) codes.push_back(row.language);
    return codes;
}

const LanguageSetting* LanguageSettings::operator[](std::string_view language) const {
    const auto row = std::ranges::find(settings, language, &LanguageSetting::language);
    return row == settings.end() ? nullptr : &*row;
}

void LanguageSettings::Apply(const std::string& language) {
    const LanguageSetting* row = (*this)[language];
    // An unknown code takes the first row, so settings must hold at least one; at() throws
    // otherwise.
    if (!row) row = &settings.at(0);
    // Compares rows, not codes: two unknown codes in turn both give the first row, and the second
    // changes nothing. As current points into settings, that vector must not be changed once a
    // language has been applied.
    if (std::exchange(current, row) == row) return;

    // Fonts come before the text table, so that labels refreshed by the change of language find
    // the new ones.
    RedirectFont(fontHeader, row->fontHeader);
    RedirectFont(fontNormal, row->fontNormal);
    RedirectFont(fontNumber, row->fontNumber);
    const std::vector<std::string> known = Engine::TextTable::languages();
    // The table may lack a language that has a row. Its own first language is shown then, though
    // the fonts remain those of the row.
    Engine::TextTable::SetLanguage(std::ranges::count(known, row->language) > 0 ? row->language : known.at(0));
}

} // namespace Tavrin

#pragma once

#include <string>
#include <vector>

#include "framework/runtime/singletons/SingletonSO.h"

namespace Tavrin {

/// One language on offer.
struct LanguageSetting {
    void Describe(Engine::Fields& fields);

    /// As the text table names it.
    std::string language;
    /// The paths of templates, each with a label in the font to use.
    std::string fontHeader, fontNormal, fontNumber;
};

/// The languages on offer, and the player's choice among them. A code without a row is saved as it is, and shows the
/// first language.
class LanguageSettings : public SingletonSO<LanguageSettings> {
public:
    static constexpr const char* PF_KEY_LANGUAGE = "_LANGUAGE";

    void Describe(Engine::Fields& fields) override;

    /// Applies the saved language. The first time, the device's is saved.
    void Init();
    /// Empty until one is saved.
    std::string GetLanguageCode() const;
    void SetLanguageCode(const std::string& language);
    std::vector<std::string> GetLanguageCodes() const;
    /// The first row of that language, or null.
    const LanguageSetting* operator[](std::string_view language) const;

    /// The font names that labels use, and that each language points at fonts of its own.
    std::string fontHeader, fontNormal, fontNumber;
    std::vector<LanguageSetting> settings;

private:
    void Apply(const std::string& language);

    const LanguageSetting* current = nullptr;
};

} // namespace Tavrin

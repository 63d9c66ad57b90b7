/*
 * Registers the localisation components and settings assets by type, then installs the text
 * table's name checks, which concern fields described as text keys, such as the key of
 * UILocalize2.
 */
#include "framework/ui/localization/LocalizationTypes.h"

#include "framework/ui/localization/LanguageSelector.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/localization/UILocalize2.h"
#include "platform/assets/TextTable.h"
#include "platform/assets/Types.h"

namespace Tavrin {

void RegisterLocalizationTypes() {
    using Engine::Types::Register;
    Register<LanguageSelector>();
    Register<LanguageSettings>();
    Register<Localization2>();
    Register<UILocalize2>();
    Engine::TextTable::InstallNameChecks();
}

} // namespace Tavrin

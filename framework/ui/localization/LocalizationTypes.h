#pragma once

namespace Tavrin {

/// Makes the localisation components and settings known to templates, and lets them check their text keys.
void RegisterLocalizationTypes();

} // namespace Tavrin

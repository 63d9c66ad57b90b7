#pragma once

namespace Tavrin {

/// Makes the bound widgets known to templates.
void RegisterBindingTypes();

} // namespace Tavrin

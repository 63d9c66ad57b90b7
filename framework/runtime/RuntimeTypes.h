#pragma once

namespace Tavrin {

/// Makes the components of this folder known to templates.
void RegisterRuntimeTypes();

} // namespace Tavrin

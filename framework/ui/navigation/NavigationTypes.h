#pragma once

namespace Tavrin {

/// Makes panels, the navigation controller, its overlays and its tables known to templates.
void RegisterNavigationTypes();

} // namespace Tavrin

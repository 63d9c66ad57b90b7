#pragma once

namespace Tavrin {

/// Makes the sprite, camera and scene helpers known to templates.
void RegisterVisualTypes();

} // namespace Tavrin

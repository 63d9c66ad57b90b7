#pragma once

namespace Tavrin {

/// Makes the sound components known to templates.
void RegisterSoundTypes();

} // namespace Tavrin

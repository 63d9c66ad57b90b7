#pragma once

namespace Tavrin {

/// Makes the clip and sprite animation components known to templates.
void RegisterAnimationTypes();

} // namespace Tavrin

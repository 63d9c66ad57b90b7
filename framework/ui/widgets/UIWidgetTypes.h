#pragma once

namespace Tavrin {

void RegisterUIWidgetTypes();

} // namespace Tavrin

#pragma once

namespace Tavrin {

void RegisterServiceTypes();

} // namespace Tavrin

#pragma once

namespace Tavrin {

void RegisterListTypes();

} // namespace Tavrin

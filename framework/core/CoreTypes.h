#pragma once

namespace Tavrin {

/// Lets templates name the components of this folder.
void RegisterCoreTypes();

} // namespace Tavrin

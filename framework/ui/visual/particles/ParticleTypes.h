#pragma once

namespace Tavrin {

/// Makes the components of particle bursts known to templates.
void RegisterParticleTypes();

} // namespace Tavrin

#pragma once

namespace Engine {

/// Makes the clip players, the particles and the follow camera known to templates.
void RegisterMotionTypes();

} // namespace Engine

#pragma once

namespace Engine {

/// Makes the video player known to templates.
void RegisterVideoTypes();

} // namespace Engine

#pragma once

namespace Engine {

/// Makes cameras and renderers known to templates, and lets them check the names of sprites.
void RegisterRenderTypes();

} // namespace Engine

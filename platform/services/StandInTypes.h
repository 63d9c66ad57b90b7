#pragma once

namespace Engine {

void RegisterStandInTypes();

} // namespace Engine

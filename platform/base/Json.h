#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// The one JSON type: its objects keep their keys in written order. Include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;

} // namespace Engine

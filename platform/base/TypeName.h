#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type with its namespaces, such as "Engine::Camera".
std::string TypeName(const std::type_info& type);

/// The name of a type without namespaces or enclosing classes, such as "Camera".
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine

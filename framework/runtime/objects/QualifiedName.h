#pragma once

#include <string>
#include <typeinfo>

#include "platform/base/TypeName.h"
#include "platform/base/text/Text.h"

namespace Tavrin {

/// A type as the framework's texts name it, such as "Tavrin.FSM.BaseDelegateFsmNode".
inline std::string QualifiedName(const std::type_info& type) {
    return Engine::Text::Replace(Engine::Text::Replace(Engine::TypeName(type), "(anonymous namespace)::", ""),
                                 "::", ".");
}

} // namespace Tavrin

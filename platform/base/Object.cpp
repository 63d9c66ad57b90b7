/*
 * Throws the error for using an empty or expired handle, dropping the last character of the
 * pointer type's name.
 */
#include "platform/base/Object.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

namespace Engine {

void ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("Used a " + name + " that is missing or was destroyed");
}

} // namespace Engine

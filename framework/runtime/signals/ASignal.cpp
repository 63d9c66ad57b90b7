/*
 * Names a signal by its dynamic class, worked out once and then kept.
 */
#include "framework/runtime/signals/ASignal.h"

#include "framework/runtime/objects/QualifiedName.h"

namespace Tavrin {

std::string ABaseSignal::Hash() const {
    if (_hash.empty()) _hash = QualifiedName(typeid(*this));
    return _hash;
}

} // namespace Tavrin

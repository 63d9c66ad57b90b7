/*
 * Turns the argument of an "Init" entry in a callback list into a loading state and passes it to
 * the virtual Init, so a derived curtain answers the same entry.
 */
#include "framework/ui/navigation/LoadingControllerBase.h"

#include <stdexcept>

#include "platform/assets/Fields.h"

namespace Tavrin {

LoadingState LoadingStateNamed(const std::string& name) {
    // A plain "Init" without an argument arrives here empty.
    if (name.empty()) return LoadingState::Opening;
    if (const auto state = Engine::ParseEnum<LoadingState>(name)) return *state;
    throw std::invalid_argument("No loading state is named \"" + name + "\"");
}

void LoadingControllerBase::Describe(Engine::Fields& fields) {
    fields.AddAction("Init", Engine::Fields::NamedAction(
                                 this, [this](const std::string& state) { Init(LoadingStateNamed(state)); }));
}

} // namespace Tavrin

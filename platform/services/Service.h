#pragma once

#include <memory>
#include <utility>

#include "platform/base/Object.h"

namespace Engine {

/// The base of each interface to an outside service, which has one provider at a time. Until another is installed that
/// is the local stand-in, which `Interface::MakeStandIn` makes. Providers are installed at start-up, before any use.
template <class Interface>
class Service : public Object {
public:
    static Interface& current() {
        if (!provider()) provider() = Interface::MakeStandIn();
        return *provider();
    }

    template <class Provider, class... Args>
    static Provider& Install(Args&&... args) {
        provider() = std::make_unique<Provider>(std::forward<Args>(args)...);
        return static_cast<Provider&>(*provider());
    }

private:
    /// Never destroyed, so that whatever reports an error while the process ends still finds it.
    static std::unique_ptr<Interface>& provider() {
        static auto& slot = *new std::unique_ptr<Interface>;
        return slot;
    }
};

} // namespace Engine

#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/runtime/signals/ASignal.h"

namespace Tavrin {

/// Holds one signal of each class, made when it is first asked for.
class SignalHub {
public:
    template <std::derived_from<ISignal> SType>
    SType& Get() {
        ISignal* known = Find(typeid(SType));
        return static_cast<SType&>(known ? *known : Bind(std::make_unique<SType>()));
    }

    /// These reach only a signal that exists already and has no arguments. Otherwise they do nothing.
    void AddListenerToHash(std::string_view signalHash, Engine::Action handler);
    void RemoveListenerFromHash(std::string_view signalHash, const Engine::Action& handler);

private:
    ISignal* Find(const std::type_info& signalType) const;
    ISignal& Bind(std::unique_ptr<ISignal> signal);
    ISignal* GetSignalByHash(std::string_view signalHash) const;

    std::vector<std::unique_ptr<ISignal>> signals;
};

} // namespace Tavrin

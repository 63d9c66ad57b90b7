/*
 * Searches one list of signals, by exact class for `Get` and by text for the two hash functions.
 * The list owns the signals through pointers, so a reference handed out earlier stays good when
 * the list grows.
 */
#include "framework/runtime/signals/SignalHub.h"

#include "framework/runtime/objects/QualifiedName.h"
#include "platform/base/Log.h"

namespace Tavrin {
namespace {

const std::type_info& ClassOf(const ISignal& signal) {
    return typeid(signal);
}

} // namespace

// The cast gives null both for an unknown hash and for a signal that carries arguments, so either
// case falls through.
void SignalHub::AddListenerToHash(std::string_view signalHash, Engine::Action handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->AddListener(std::move(handler));
}

void SignalHub::RemoveListenerFromHash(std::string_view signalHash, const Engine::Action& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) signal->RemoveListener(handler);
}

ISignal* SignalHub::Find(const std::type_info& signalType) const {
    for (const auto& signal : signals)
        if (ClassOf(*signal) == signalType) return signal.get();
    return nullptr;
}

ISignal& SignalHub::Bind(std::unique_ptr<ISignal> signal) {
    // The signal's own constructor may have asked for it.
    if (ISignal* registered = Find(ClassOf(*signal))) {
        // The newcomer is destroyed on return, and the caller gets the signal that was registered
        // first.
        Engine::Log::Error("Signal already registered for type " + QualifiedName(ClassOf(*signal)));
        return *registered;
    }
    return *signals.emplace_back(std::move(signal));
}

ISignal* SignalHub::GetSignalByHash(std::string_view signalHash) const {
    for (const auto& signal : signals)
        if (signal->Hash() == signalHash) return signal.get();
    return nullptr;
}

} // namespace Tavrin

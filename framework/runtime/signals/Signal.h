/*
 * Forwards each call to one hub shared by the whole process.
 */
#pragma once

#include "framework/runtime/signals/SignalHub.h"

/// The signals of the process: `Signal::Get<CoinsChanged>().Dispatch(5)`.
namespace Tavrin::Signal {

// Built on the first call, so code that runs during static initialisation still gets a finished
// hub.
inline SignalHub& hub() {
    static SignalHub instance;
    return instance;
}

template <class SType>
SType& Get() {
    return hub().Get<SType>();
}

inline void AddListenerToHash(std::string_view signalHash, Engine::Action handler) {
    hub().AddListenerToHash(signalHash, std::move(handler));
}

inline void RemoveListenerFromHash(std::string_view signalHash, const Engine::Action& handler) {
    hub().RemoveListenerFromHash(signalHash, handler);
}

} // namespace Tavrin::Signal

#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

namespace Tavrin {

enum class LoadingState { Opening, Opened, Closing, Closed };
ENGINE_ENUM(LoadingState, Opening, Opened, Closing, Closed)

/// The state of that name, and `Opening` for an empty one. Throws `std::invalid_argument` for an unknown name.
LoadingState LoadingStateNamed(const std::string& name);

/// A loading curtain. Told `Opening` or `Closing`, it moves on to `Opened` or `Closed` in its own time; told one of
/// those, it shows it at once. Either way it then calls back, once.
///
/// Callback lists can call "Init", "Init:Closing" and so on.
class LoadingControllerBase : public Engine::Component {
public:
    /// An override calls its base.
    void Describe(Engine::Fields& fields) override;

    LoadingState state() const { return currentState; }

    virtual void Init(LoadingState state = LoadingState::Opening, Engine::Action callback = nullptr) {
        SetState(state);
        callback();
    }

protected:
    void SetState(LoadingState state) { currentState = state; }
    /// Takes `Opening` to `Opened`, and `Closing` to `Closed`.
    void Settle() {
        if (currentState == LoadingState::Opening) currentState = LoadingState::Opened;
        if (currentState == LoadingState::Closing) currentState = LoadingState::Closed;
    }

private:
    LoadingState currentState = LoadingState::Opening;
};

} // namespace Tavrin

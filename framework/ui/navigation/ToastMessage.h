#pragma once

#include <string>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tavrin {

/// A short message at the top of the screen. This base never ends by itself: a derived toast calls `onEnded`.
/// Callback lists can call "SetMessage:<text>", "Show" and "Stop".
class ToastMessage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// How far it pushes the older toasts down.
    float height() const { return _height; }
    int id() const { return messageId; }
    bool isEnded() const { return ended; }

    /// A message that begins with "@" is localised.
    virtual void SetMessage(const std::string& message, int id = -1);
    virtual void Show(Engine::Action onEnded = nullptr);
    virtual void Stop() { onEnded = nullptr; }

protected:
    Engine::Action onEnded;
    bool ended = false;

private:
    Engine::Ref<Engine::Label> lblMessage;
    float _height = 100;
    int messageId = 0;
};

} // namespace Tavrin

#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace Engine {

/// One thing that the player did. Positions are pixels of the screen, from its lower left corner.
struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel, ///< The touch ends without counting as a click.
        Wheel,       ///< `wheel` notches (positive is up) at `position`.
        FieldDown,   ///< The key that stands for a touch on the play field.
        FieldUp,
        Back,
        Text, ///< `text` was typed.
        Backspace,
        Submit,
    };

    Type type = Type::TouchDown;
    Vec2 position;
    int touchId = 0;
    float wheel = 0;
    std::string text;
};

namespace Input {

/// Hands an event to the next frame.
void Post(InputEvent event);
/// This frame's events, in order.
const std::vector<InputEvent>& events();
/// True during the frame in which the back key went down.
bool backPressed();
/// The same, but whoever asks later in the frame no longer sees the key.
bool TakeBack();

/// For the frame loop alone.
void BeginFrame();
/// Drops the back presses posted for the next frame.
void ForgetBack();

} // namespace Input
} // namespace Engine

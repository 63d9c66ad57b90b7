#pragma once

#include "platform/base/CallbackList.h"

/// One frame, in this order: a pending scene load, the mailbox, `Input`, physics steps (components, `Physics`,
/// routines), frame steps, routines, `Animation`, late steps, deferred destruction, `Layout`, `Draw`, end-of-frame
/// routines, `End`. Components enabled along the way take their first-frame step before the next of these, up to
/// `Layout`.
namespace Engine::FrameLoop {

/// The points at which the engine's own systems take their turn.
enum class Phase { Input, Physics, Animation, Layout, Draw, End };
CallbackList<>& On(Phase phase);

/// Runs one frame that stands for `realSeconds` of real time. Never call it from inside a frame.
void Step(double realSeconds);

/// Sends the quit notice, then destroys every object and ends every routine.
void Shutdown();

} // namespace Engine::FrameLoop

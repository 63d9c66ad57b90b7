#pragma once

#include "platform/base/Delegate.h"

/// The one way from a worker thread to the main loop, and the way to answer "later" from the main loop itself.
namespace Engine::Mailbox {

/// Queues `letter` to run on the main thread at the start of the next frame. Safe on any thread.
void Post(Action letter);

/// Runs the letters posted so far, in order. The frame loop calls it.
void Deliver();

} // namespace Engine::Mailbox

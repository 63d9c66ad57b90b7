/*
 * Posts each answer with the outcome fixed when `Reply` runs, or holds it while the mode is
 * `Stall`.
 */
#include "platform/services/Responder.h"

#include "platform/base/Mailbox.h"

namespace Engine {

void Responder::SetMode(Mode value) {
    mode = value;
    // Emptying `held` first lets `Reply` refill it when the new mode is `Stall` again.
    for (auto& answer : std::exchange(held, {})) Reply(std::move(answer));
}

void Responder::Reply(Delegate<void(bool)> answer) {
    if (mode == Mode::Stall)
        held.push_back(std::move(answer));
    else
        Mailbox::Post({this, [answer, succeeded = mode == Mode::Succeed] { answer(succeeded); }});
}

} // namespace Engine

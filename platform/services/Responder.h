#pragma once

#include <vector>

#include "platform/base/Delegate.h"

namespace Engine {

/// How a stand-in answers: always later, through the mailbox, and as well or as badly as a test asks.
class Responder : public Object {
public:
    enum class Mode { Succeed, Fail, Stall };

    /// Leaving `Stall` sends the answers that were held back, late, in the new mode.
    void SetMode(Mode value);

    /// Calls `answer` in a later frame with whether the request succeeded.
    void Reply(Delegate<void(bool succeeded)> answer);

private:
    Mode mode = Mode::Succeed;
    std::vector<Delegate<void(bool)>> held;
};

} // namespace Engine

#pragma once

#include <memory>

#include "game/screens/common/PanelError.h"
#include "game/server/GameService.h"
#include "platform/scene/Async.h"

/// The answer to one server call, for a flow to wait on. Copies share it.
///
///     ServerReply reply;
///     GameService::Purchase(pid, reply.onSuccess(), reply.onError());
///     if (co_await reply.Succeeded()) Use(reply.body());
class ServerReply {
public:
    GameService::OnSuccess onSuccess() const;
    GameService::OnError onError() const;

    Engine::Async<bool> Succeeded() const { return Await(*this); }
    /// Also shows the error and waits until the player has read it. After an error that ends the session, it waits
    /// for good. The error names what the call `carried` when it is kept meanwhile.
    Engine::Async<bool> SucceededOrShown(PanelError::Carried carried = PanelError::Carried::Nothing) const {
        return AwaitAndShow(*this, carried);
    }

    const Engine::Json& body() const;

private:
    struct Answer;
    static std::shared_ptr<Answer> NoAnswer();
    static Engine::Async<bool> Await(ServerReply reply);
    static Engine::Async<bool> AwaitAndShow(ServerReply reply, PanelError::Carried carried);

    std::shared_ptr<Answer> answer = NoAnswer();
};

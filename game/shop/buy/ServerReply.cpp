/*
 * Turns the two callbacks of a server call into one result that a coroutine can await. Success and
 * error settle the same shared Future, and the waiting functions reduce its state to a bool.
 */
#include "game/shop/buy/ServerReply.h"

#include <nlohmann/json.hpp>

#include "game/screens/common/PanelError.h"
#include "platform/scene/Future.h"

struct ServerReply::Answer {
    Engine::Future<ResponseState> state;
    Engine::Json body;
};

std::shared_ptr<ServerReply::Answer> ServerReply::NoAnswer() {
    return std::make_shared<Answer>();
}

GameService::OnSuccess ServerReply::onSuccess() const {
    // The callback holds its own share of the answer, so a reply may arrive after the ServerReply
    // is gone.
    return [shared = answer](const Engine::Json& body) {
        // Stored before the state is set, as a resumed waiter reads the body.
        shared->body = body;
        shared->state.Set(ResponseState::OK);
    };
}

GameService::OnError ServerReply::onError() const {
    return answer->state.setter();
}

const Engine::Json& ServerReply::body() const {
    return answer->body;
}

Engine::Async<bool> ServerReply::Await(ServerReply reply) {
    const ResponseState state = co_await reply.answer->state.Get();
    co_return state == ResponseState::OK;
}

Engine::Async<bool> ServerReply::AwaitAndShow(ServerReply reply, PanelError::Carried carried) {
    const ResponseState state = co_await reply.answer->state.Get();
    if (state == ResponseState::OK) co_return true;

    const Engine::Future<bool> read;
    PanelError::Show(
        state, nullptr, [read] { read.Set(true); }, carried);
    co_await read.Get();
    co_return false;
}

/*
 * Fetches a dialog's contents and swaps its spinner for them. The reply is read inside the call
 * itself, so `Read` has run before `Request` answers. Building then waits until the dialog has
 * opened as well.
 */
#include "game/screens/common/PanelFetching.h"

#include <nlohmann/json.hpp>

#include "game/server/GameService.h"
#include "platform/widgets/tweeners/ValueTweeners.h"

using namespace Engine;

void PanelFetching::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widContent);
}

void PanelFetching::Fetch(ServerCall call) {
    Routines::Start(this, FetchFlow(std::move(call)));
}

Routine PanelFetching::FetchFlow(ServerCall call) {
    const ServerCall callAndRead = [this, call](OnReply onReply, OnFailure onFailure) {
        const auto read = [this, onReply](const Json& body) {
            Read(body);
            onReply(body);
        };
        call({this, read}, std::move(onFailure));
    };
    const auto body = co_await Request(callAndRead);
    if (!body) co_return;
    co_await WaitStartAsync();
    // The dialog may have closed during either wait, and `Build` would then fill one that is going
    // away.
    if (willDispose()) co_return;

    Build();
    widLoading->SetActive(false);
    widContent->PlayForward();
}

void PanelFetching::CloseUnlessBusy() {
    if (!GameService::isBusy) Close();
}

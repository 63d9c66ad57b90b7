#pragma once

#include <optional>

#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/server/ResponseState.h"
#include "platform/base/Json.h"

/// The base of the game's screens and dialogs: the banner rule, the panel's music, and talking to the server.
class PanelBase : public Tavrin::UIPanelController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnBecameTopPanel() override;

    bool canShowBannerAd() const;

protected:
    /// Where the player goes when the server refuses a request, which repeating would not help.
    enum class WhenRefused { Close, ToTitle };
    using OnReply = Engine::Delegate<void(const Engine::Json&)>;
    using OnFailure = Engine::Delegate<void(ResponseState)>;
    using ServerCall = Engine::Delegate<void(OnReply, OnFailure)>;

    void OnShow(bool stateChanged) override;

    /// Ends at the end of a later frame in which the panel has finished opening: the time to build its contents.
    Engine::Routine WaitStartAsync(Engine::Action next = nullptr);

    /// Makes the call, and again after each error that is worth a retry. Answers the reply's body, or nothing when
    /// an error has sent the player away.
    ///
    ///     const auto body = co_await Request(GameService::GetRanks);
    ///     if (!body) co_return;
    ///     co_await WaitStartAsync();
    Engine::Async<std::optional<Engine::Json>> Request(ServerCall call, WhenRefused whenRefused = WhenRefused::Close);
    /// The error step of `Request` by itself, for flows made of callbacks.
    void ShowError(ResponseState state, Engine::Action retry, WhenRefused whenRefused = WhenRefused::Close);

    bool showBannerAd = false;
    /// Coming to the top reloads the banner even if one is showing.
    bool forceReloadBannerAd = false;
    /// Being shown plays the `SoundPlaySingle` on the panel's object.
    bool autoResumeBgmOnShow = true;

private:
    void Leave(WhenRefused whenRefused);
};

#pragma once

#include "game/screens/common/PanelBase.h"

/// "error": says why a call to the server failed. Only its button closes it, and an outdated game never gets past it.
/// When the server inside the game fails while the data folder's disk is full, that is what it says, naming the folder
/// and the disk, and that what the failed call carried is kept until there is room: a store purchase, or else a
/// finished run still on its way to the server.
class PanelError : public PanelBase {
public:
    /// What the failed call carried that is kept, for the full disk's message.
    enum class Carried {
        /// Nothing of its own; a finished run that waits for the server is kept all the same.
        Nothing,
        /// What the store charged for, which the store keeps until the server has it. Trying again would pay twice.
        StorePurchase,
    };

    /// Opens the dialog, and takes the usual step once the player has read it: a lost session leads to the title, a
    /// refused request runs `giveUp`, and a network or server fault runs `retry`, or without one `giveUp`.
    static void Show(ResponseState state, Engine::Action retry, Engine::Action giveUp,
                     Carried carried = Carried::Nothing);

    void Describe(Engine::Fields& fields) override;

    /// `onNext` runs once, as the dialog starts to close.
    void Init(ResponseState state, Engine::Action onNext, Carried carried = Carried::Nothing);
    void GoBack() override {}

    /// Whether a server fault would be told as the data folder's full disk, which says what is kept.
    static bool IsDiskFull();

    /// What the copy button puts on the clipboard. It never holds the session's token.
    static std::string SupportText();

protected:
    void OnStart() override;

private:
    void OnClick_Close();
    void OnClick_Copy();
    /// Shows the message and answers true when the server failed for want of room on the disk.
    bool ShowDiskFull(Carried carried);

    Engine::Ref<Engine::Button> btnClose, btnCopy;
    Engine::Ref<Engine::SceneObject> widAccessDenied, widNetworkError, widRequestError, widServerError, widDiskFull,
        widUpdateClient;
    ResponseState state = ResponseState::OK;
    Engine::Action onNext;
};

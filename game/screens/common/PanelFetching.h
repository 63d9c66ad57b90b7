#pragma once

#include "game/screens/common/PanelBase.h"

namespace Engine {
class AlphaTweener;
}

/// A dialog whose contents come from the server. It shows a spinner until it has both opened and got its reply.
class PanelFetching : public PanelBase {
public:
    void Describe(Engine::Fields& fields) override;
    void GoBack() override { CloseUnlessBusy(); }

protected:
    /// Makes the call, with the usual errors and retries. A dialog that has closed meanwhile is not built.
    void Fetch(ServerCall call);
    /// Keeps what the dialog needs of the reply. One that it cannot read counts as a network error.
    virtual void Read(const Engine::Json& body) = 0;
    virtual void Build() = 0;

    void CloseUnlessBusy();

private:
    Engine::Routine FetchFlow(ServerCall call);

    Engine::Ref<Engine::SceneObject> widLoading;
    /// Fades the contents in. They hold their place while unseen, so that the card does not jump.
    Engine::Ref<Engine::AlphaTweener> widContent;
};

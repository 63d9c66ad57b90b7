#pragma once

#include <vector>

#include "platform/widgets/tweeners/Tweener.h"

namespace Tavrin {

/// Plays other tweeners one after another, once, and finishes with the last. A missing one ends the chain unfinished.
class TweenSequence : public Engine::Tweener {
public:
    static TweenSequence& Begin(Engine::SceneObject& object, float duration) {
        return Tweener::Begin<TweenSequence>(object, duration);
    }

    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::Tweener>> tweeners;

protected:
    void OnCreate() override;
    void OnEnable() override { EnableAt(0); }
    void OnDisable() override;
    void OnFrame() override {}
    void Apply(float, bool) override {}

private:
    void EnableAt(size_t index);
    void OnTweenerFinished();

    size_t currentTweenIndex = 0;
};

} // namespace Tavrin

#pragma once

#include "platform/assets/ActionList.h"
#include "platform/motion/Ease.h"

namespace Engine {

/// An authored animation of one value. It runs while enabled; one that plays once disables itself at the end.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    /// Finds or adds a `T` on the object and restarts it.
    template <class T>
    static T& Begin(SceneObject& object, float duration, float delay = 0) {
        T* found = object.GetComponent<T>();
        T& tweener = found ? *found : object.AddComponent<T>();
        tweener.Restart(duration, delay);
        return tweener;
    }

    void Describe(Fields& fields) override;

    Style style = Style::Once;
    Ease ease = Ease::Linear;
    float duration = 1;
    /// Waited out before each play forward, and before the first round of a loop.
    float delay = 0;
    bool ignoreTimeScale = true;
    ActionList onFinished;

    /// From 0 to 1, before the ease.
    float progress() const { return factor; }
    /// Clamps it. The target follows at the next step.
    void SetProgress(float value) { factor = Clamp01(value); }
    /// Negative in reverse.
    float progressPerSecond() const;
    bool isReversed() const { return reversed; }

    /// These go on from the present progress.
    void PlayForward();
    void PlayReverse();
    /// Turns it forward and shows progress 0, without enabling it.
    void Rewind();
    /// Rewinds and plays forward.
    void Replay();
    /// Starts it afresh: once, linear, with no finish callbacks.
    void Restart(float newDuration, float newDelay);
    /// Shows the value at that progress, which it does not store.
    void Sample(float progress, bool finished);
    /// Shows the end and stops, without the finish callbacks.
    void JumpToEnd();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

protected:
    /// Gets the progress after the ease, which may lie outside 0 to 1.
    virtual void Apply(float eased, bool finished) = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Finish();

    float factor = 0;
    float waited = 0;
    bool reversed = false;
};
ENGINE_ENUM(Tweener::Style, Once, Loop, PingPong)

} // namespace Engine

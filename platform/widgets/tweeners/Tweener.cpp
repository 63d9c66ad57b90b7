/*
 * Advances a progress between 0 and 1 in each enabled frame, eases it and hands it to the subclass
 * through `Apply`. The play methods only set the direction and enable the component; `OnFrame`
 * then waits out the delay, steps, and wraps or finishes. Progress, waited time and direction last
 * while it is disabled, so playing again resumes from them.
 */
#include "platform/widgets/tweeners/Tweener.h"

#include <cmath>

#include "platform/scene/Time.h"

namespace Engine {

void Tweener::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, style, ease, duration, delay, ignoreTimeScale, onFinished);
    fields.AddAction("PlayForward", Action(this, &Tweener::PlayForward));
    fields.AddAction("PlayReverse", Action(this, &Tweener::PlayReverse));
    fields.AddAction("Replay", Action(this, &Tweener::Replay));
}

float Tweener::progressPerSecond() const {
    // Without a duration the rate is so large that one step passes either end.
    return (duration > 0 ? 1 / duration : 1000) * (reversed ? -1.f : 1.f);
}

void Tweener::PlayForward() {
    reversed = false;
    SetEnabled(true);
}

void Tweener::PlayReverse() {
    reversed = true;
    SetEnabled(true);
}

void Tweener::Rewind() {
    reversed = false;
    factor = waited = 0;
    Sample(0, false);
}

void Tweener::Replay() {
    Rewind();
    PlayForward();
}

void Tweener::Restart(float newDuration, float newDelay) {
    duration = newDuration;
    delay = newDelay;
    style = Style::Once;
    ease = Ease::Linear;
    // Unlike `Rewind`, this applies no value itself.
    factor = waited = 0;
    onFinished.Clear();
    PlayForward();
}

void Tweener::Sample(float progress, bool finished) {
    Apply(Eased(ease, Clamp01(progress)), finished);
}

void Tweener::JumpToEnd() {
    factor = 1;
    Sample(1, true);
    SetEnabled(false);
}

void Tweener::OnFirstFrame() {
    // Shows the starting value even while the delay is still running.
    Sample(factor, false);
}

void Tweener::OnFrame() {
    // Even real time is capped, so that a slow frame, such as the one that loads a screen, does not swallow the motion.
    float seconds = ignoreTimeScale ? std::min(Time::unscaledDelta(), Time::LONGEST_FRAME) : Time::delta();
    if (!reversed && waited < delay) {
        waited += seconds;
        if (waited < delay) return;
        // Only the time beyond the delay counts: a delay of 0.5 and a wait of 0.52 leave 0.02 for
        // the motion.
        seconds = waited - delay;
    }
    factor += duration > 0 ? progressPerSecond() * seconds : progressPerSecond();

    // Without a duration, looping styles finish as well, since they would otherwise wrap in each
    // frame.
    if (style == Style::Once || duration <= 0) {
        if (reversed ? factor <= 0 : factor >= 1) return Finish();
    } else if (factor < 0 || factor > 1) {
        // At 1.2, a loop goes on from 0.2, while a ping-pong turns an odd round into 0.8 in
        // reverse. At -0.2 the floor is -1, which gives 0.2 going forward.
        const float rounds = std::floor(factor);
        factor -= rounds;
        if (style == Style::PingPong && std::fmod(rounds, 2.f) != 0) {
            factor = 1 - factor;
            reversed = !reversed;
        }
    }
    Sample(factor, false);
}

void Tweener::Finish() {
    factor = Clamp01(factor);
    // Lets the next forward play wait out its delay again.
    waited = 0;
    Sample(factor, true);
    // Disabled before the callbacks, so that one of them can start the tweener again.
    SetEnabled(false);
    onFinished.Invoke();
}

} // namespace Engine

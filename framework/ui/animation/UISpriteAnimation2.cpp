/*
 * Steps through image names in real time and runs onComplete when the last one has had its time.
 */
#include "framework/ui/animation/UISpriteAnimation2.h"

#include "platform/scene/Time.h"

namespace Tavrin {

void UISpriteAnimation2::OnFrame() {
    if (!playing || frameNames.size() < 2 || framesPerSecond <= 0) return;
    // A hitch of 3 seconds counts as 1, which limits the steps made up at once.
    elapsed += std::min(Engine::Time::unscaledDelta(), 1.f);
    const float rate = 1.f / float(framesPerSecond);
    while (playing && elapsed > rate) {
        elapsed -= rate;
        if (++frameIndex >= int(frameNames.size())) {
            frameIndex = 0;
            playing = loop;
            onComplete.Invoke();
        }
        if (playing) ShowFrame();
    }
}

} // namespace Tavrin

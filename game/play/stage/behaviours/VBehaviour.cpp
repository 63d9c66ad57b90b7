/*
 * Decides when a behaviour steps. `SetReady` resets the clocks, and `OnFrame` then passes through
 * the start delay, the gathered steps and the stop time, all of which stand still while the game
 * is not playing or `isLive` is false.
 */
#include "game/play/stage/behaviours/VBehaviour.h"

#include "game/model/Game.h"
#include "platform/assets/Fields.h"
#include "platform/scene/Time.h"

void VBehaviour::Describe(Engine::Fields& fields) {
    fields.Add("autoStart", autoStart);
    fields.Add("startAfter", time.startAfter);
    fields.Add("stopAfter", time.stopAfter);
}

void VBehaviour::OnFirstFrame() {
    if (autoStart) ManualStart();
}

void VBehaviour::ManualStart() {
    SetReady(true);
}

void VBehaviour::SetReady(bool isReady) {
    ready = isReady;
    if (!ready) return;
    time.Restart();
    updateElapsed = 0;
    OnReady();
}

void VBehaviour::OnFrame() {
    if (!Game::isPlaying() || !isLive() || !ready) return;
    const float deltaTime = Engine::Time::delta();
    if (time.CountToStart(deltaTime)) OnReady();
    if (!time.isStarted()) return;

    updateElapsed += deltaTime;
    // Short frames are gathered: two of 0.01 make one step of 0.02 with a scale of 1.25. A long
    // frame is one long step.
    if (updateElapsed >= SHORTEST_STEP) {
        const float step = std::exchange(updateElapsed, 0);
        Update_(step, step / SHORTEST_STEP);
    }
    if (time.CountToStop(deltaTime)) ready = false;
}

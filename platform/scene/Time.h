#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. They stand still within a frame.
namespace Engine::Time {

inline constexpr float PHYSICS_STEP = 0.02f;
/// A longer frame counts as this long in game time, so that a hitch cannot carry anything through a wall.
inline constexpr float LONGEST_FRAME = 1.f / 3;

/// The game time that this frame covers; `PHYSICS_STEP` during a physics step.
float delta();
/// The length of this frame, whatever the time scale.
float unscaledDelta();
/// Game time since start-up.
double now();
/// Real time since start-up.
double realNow();
int64_t frameCount();

/// How fast game time runs; 0 stops it. A change applies from the next frame.
float scale();
void SetScale(float scale);

/// For the frame loop alone.
void BeginFrame(double realSeconds);
void SetInPhysicsStep(bool inside);

} // namespace Engine::Time

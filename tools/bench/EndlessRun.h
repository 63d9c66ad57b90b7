#pragma once

class GameMain;
namespace Engine {
class DrawList;
}

/// An endless run that the benchmarks can play for as long as they like, on the stepped clock.
namespace EndlessRun {

constexpr double FRAME = 1.0 / 60;

/// Loads the endless scene, and steps until its run has begun. The tutorial counts as seen.
GameMain& Start();
/// A late run: the arena at its widest, busy with obstacles, and a snake that keeps the given length and its speed.
GameMain& StartLate(int segments);
/// Weaves round the arena, on a circle long enough for the snake never to meet its tail, and through any obstacle.
void Steer(GameMain& run);
/// Steers, feeds the snake every second, steps one frame and builds its picture.
void PlayFrame(GameMain& run, Engine::DrawList& list);

} // namespace EndlessRun

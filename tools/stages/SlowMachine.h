#pragma once

#include <string>

#include "backend/data/PlayLimits.h"
#include "platform/scene/SceneObject.h"

class PlayerSnake;

/// Plays a stage as a slow machine would, in the real game loop on a stepped clock, and judges the run's play log as
/// the server would.
namespace SlowMachine {

/// What became of one run.
struct Outcome {
    /// Empty when the server believes the log.
    std::string refusal;
    /// The play log, as the finish carries it.
    std::string log;
    /// How far outside the stage's floors the farthest turn's centre and the farthest event at the head lay, in
    /// pixels; below 0 inside.
    float turnBeyond = -1e9f, headBeyond = -1e9f;
    /// The long frame came just before the head met something lethal.
    bool longFrameMet = false;
    bool continued = false;
    bool cleared = false;
    float seconds = 0;
};

/// The point of the floors farthest out on a side: 0 left, 1 bottom, 2 right, 3 top. In world units.
Engine::Vec2 EdgeOf(const Engine::SceneObject& stage, int side);
/// Whether the snake turns towards the target as it goes, in world units: the target lies on the side of its heading
/// where the centre of its circle is.
bool Heads(const PlayerSnake& snake, Engine::Vec2 target);

/// Along the stage's route at 60 frames a second until it comes nearest to the floors' farthest point on one side,
/// then steering for that point: just before the head meets the wall there, one longest frame, and a tap in the frame
/// after it. After the death, a continue and the route again from its start, to the clear or another death. The seed
/// picks the side, left, bottom, right and top in turn, shifts the start against the physics steps and picks when the
/// route starts again after the continue.
Outcome LongFrameBeforeAWall(int stageId, int seed, const Backend::PlayLimits& limits);

/// Along the route at a steady rate, each tap in the frame in which it falls due, so that at a low rate two may come in
/// one frame, and the third tap twice in its frame, until the run ends or two minutes have passed.
Outcome AtRate(int stageId, int seed, double framesASecond, const Backend::PlayLimits& limits);

} // namespace SlowMachine

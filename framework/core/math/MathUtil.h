#pragma once

#include <span>
#include <vector>

#include "framework/core/math/Statistics.h"
#include "platform/base/Math.h"

namespace Tavrin {

class SeededRandom;

/// Casual random draws and small numeric helpers, for the main thread. Angles are degrees.
namespace MathUtil {

using Statistics::Mean;
using Statistics::Median;
using Statistics::NormsInv;
using Statistics::StdDev;
using Statistics::Variance;

/// The generator behind every draw below. It takes its seed from the engine's generator when it is first used.
SeededRandom& rnd();
/// The state of the fixed sequence of `SeedRandomRange`, which `rnd` does not touch.
inline int seed = 6;

/// In [0, 1); rounding can make it 1.
float Random();
/// In [0, max).
int Random(int max);
bool RandomBool();
bool RandomBool(float prob);
/// 1 or -1.
int RandomPN();

/// One of `nums`. Throws `std::out_of_range` when there are none.
int RandomChoice(std::span<const int> nums);
/// The index of the weight on which a draw from 0 to `max` falls; see `Draws::WeightedIndex`.
int RandomChoice(std::span<const int> weight, int max);

/// Both bounds are included, and they may come in either order. Equal bounds take no draw.
int RandomRange(int max);
int RandomRange(int min, int max);
/// One of `min1` to `max1` or of `min2` + 1 to `max2`.
int RandomRange(int min1, int max1, int min2, int max2);
float RandomRangeFloat(float max);
float RandomRangeFloat(float min, float max);
float RandomRangeFloat(float min1, float max1, float min2, float max2);
float Uniform(float min, float max);

/// A draw from the triangular distribution that peaks at `center`.
float Triangular(float min, float max, float center);
/// The value below which a share `p` of that distribution lies.
float Triangular(float p, float min, float max, float center);
/// An integer from `min` to `max`, most likely at the fraction `center` of the way.
int TriangularRandomRange(int min, int max, float center = 0.25f, float tmin = 0, float tmax = 1);

/// The next number of a fixed sequence of its own, mapped into [min, max].
int SeedRandomRange(int max);
int SeedRandomRange(int min, int max);
/// Restarts that sequence from a `seed` of 0 or more first.
int SeedRandomRange(int min, int max, int seed);

/// Direction 0 is -z, 1 is -x, 2 is +z and 3 is +x. Any other index goes nowhere.
int AddDirectionIndex(int currDir, int offset);
Engine::Vec3 MoveByDirectionIndex(int currDir, float dist);
Engine::Vec3 MoveByDirectionIndex(int currDir, Engine::Vec3 from, float dist);
bool IsPast(int dirIndex, Engine::Vec3 pos, Engine::Vec3 target);

Engine::Vec3 CalcPostionOnCircle(float radius, float deg, float cx = 0, float cy = 0);
/// In [0, 360]: a positive number of whole turns gives 360. NaN for an angle that is not finite.
float ToPositiveAngle(float angle);
/// The unsigned angle between two vectors; 0 when one has no length.
float Angle(Engine::Vec3 a, Engine::Vec3 b);
/// The angle by which `v1` tilts when it takes the height of `v2`.
float AngleY(Engine::Vec3 v1, Engine::Vec3 v2);
/// The shorter way round between two angles of [0, 360].
float BetweeenAngle(float a, float b);
/// Whether `x` lies strictly inside the shorter arc between `a` and `b`.
bool IsAngleBetween(float x, float a, float b);

/// The nearest multiple of `roundToNearest`, halves going to the even one.
float RoundToNearest(float v, float roundToNearest);
bool IsSame(float a, float b, float threshold = 0.01f);
bool IsSame(Engine::Vec3 a, Engine::Vec3 b, float threshold = 0.01f);

/// How far a jump carries until it is back at its starting height.
float CalcJumpDistance(float velocityX, float velocityY, float gravity);
/// `length` points, evenly spread over the first second of a jump.
std::vector<Engine::Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length = 12,
                                            Engine::Vec3 initialPos = {});

} // namespace MathUtil
} // namespace Tavrin

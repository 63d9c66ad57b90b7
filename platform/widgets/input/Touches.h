#pragma once

#include "platform/base/Math.h"

namespace Engine {

class SceneObject;

/// Turns the frame's input into the notices of `TouchHandler`. Positions are pixels, from the lower left corner.
namespace Touches {

/// The object that a touch at that pixel reaches; null when there is none.
SceneObject* HitTest(Vec2 pixel);

/// Receives every notice that no widget takes.
void SetFallThrough(SceneObject* receiver);
SceneObject* fallThrough();

/// How many touches are down. One that is being released no longer counts.
int count();
/// Where the touch of that index is, oldest first; zero without one.
Vec2 position(int index);
/// Where the touch whose notice is being sent is.
Vec2 currentPosition();
/// True while that touch scrolls a list.
bool isScrolling();

SceneObject* selected();
void Select(SceneObject* object);

/// Starts the listening, once. A root and a fall-through receiver do so by themselves.
void Install();

} // namespace Touches
} // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// What a player would see of the running game.
namespace Drive::Screen {

/// The active objects of that name that are not faded out, in the order of the scene. "shop/btnBuy" asks for those
/// somewhere below a "shop", and "row[2]" for the second of them.
std::vector<Engine::SceneObject*> FindShown(const std::string& path);

/// The pixel in the middle of an object.
Engine::Vec2 CentreOf(const Engine::SceneObject& object);
/// The pixel for a point of a 1080 by 1920 screen whose origin is at the top left.
Engine::Vec2 FromScript(double x, double y);

/// The scene and its stack of panels, for a report.
std::string Describe();

} // namespace Drive::Screen

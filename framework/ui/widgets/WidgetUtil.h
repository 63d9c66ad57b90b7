#pragma once

#include <vector>

#include "framework/runtime/objects/Receiver.h"

namespace Engine {
class Area;
class Camera;
class ScrollView;
class Tweener;
} // namespace Engine

/// Searches under a widget, and conversions between the scene's main camera and the interface's. A conversion throws
/// `std::logic_error` when a camera that it needs is missing.
namespace Tavrin::WidgetUtil {

/// The interface camera for the object's layer. The cache keeps the first one found for as long as that exists.
Engine::Camera* GetCamera2D(Receiver ui, bool useCache = true);

/// The root's own tweeners and those on the active objects below it. Those that end later come first.
std::vector<Engine::Tweener*> GetTweeners(Receiver root);
/// The root's own area and those on the active objects below it.
std::vector<Engine::Area*> GetUIRects(Receiver root);

/// Scrolls at once so that the target is in the middle of the view, as far as the content allows.
void CenterOn(Engine::ScrollView& scrollView, Receiver target);
void CenterOn(Engine::ScrollView& scrollView, Engine::Vec3 target);

/// Of two buttons or objects, shows the first for off and the second for on.
template <class Pair>
void ToggleButton(const Pair& buttons, bool isOn) {
    Receiver(buttons.at(0))->SetActive(!isOn);
    Receiver(buttons.at(1))->SetActive(isOn);
}

/// The point of the interface that covers the target in the main camera's view.
Engine::Vec3 GetPosition(Receiver ui, Receiver target);
/// These move `ui` over the target, or to a viewport position, and snap it.
void SetPosition(Receiver ui, Receiver target);
void SetPosition(Receiver ui, Engine::Vec3 pos);
/// Moves `ui` to a point of the world, then down to whole local units and to a local z of 0.
void PlaceSnapped(Receiver ui, Engine::Vec3 point);

Engine::Vec3 Convert2DTo3D(Receiver o2d, Receiver o3d);
Engine::Vec3 Convert3DTo2D(Receiver o3d, Receiver o2d);
Engine::Vec3 Convert3DTo2D(Engine::Vec3 p3d, Receiver o2d);

} // namespace Tavrin::WidgetUtil

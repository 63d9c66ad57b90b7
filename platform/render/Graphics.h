#pragma once

#include <functional>
#include <memory>

#include "platform/base/CallbackList.h"
#include "platform/render/images/Texture.h"

namespace Engine {

class Camera;
class Device;
class DrawList;
class DrawQueue;

/// Draws the scene. Nothing here runs by itself: a frame is drawn only when the window or a screenshot asks for it.
namespace Graphics {

/// Null until one is set. Without a device nothing is drawn, and render targets stay as they are.
Device* device();
void SetDevice(std::unique_ptr<Device> device);

/// Runs for each camera that is about to draw. The widget toolkit adds its panels here, for the layers that the camera
/// `Sees`; renderers are already queued.
CallbackList<const Camera&, DrawQueue&>& onCollect();

/// Fills the list with what the enabled cameras without a target show, by depth. It needs a device. When art is
/// missing, it is rasterised side by side and the cameras draw once more, so what they call while drawing may run
/// twice.
void BuildFrame(DrawList& list);
/// Draws the frame in the window, after those of the enabled cameras that have a target.
void PresentFrame();
/// The same frame as pixels.
TexturePtr CaptureFrame();

/// Draws over a texture's contents. In `paint`, world units start as the texture's pixels. Like a frame, `paint` runs
/// twice when it meets art that is not yet rasterised.
void Paint(Texture& target, const std::function<void(DrawList&)>& paint);

} // namespace Graphics
} // namespace Engine

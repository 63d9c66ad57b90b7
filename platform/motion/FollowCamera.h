#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

/// A point of view that trails an object. It draws nothing: a `CameraDirector` puts a real camera where it is.
class FollowCamera : public Component {
public:
    void Describe(Fields& fields) override;

    /// A new target is jumped to, and so is the old one when the camera is enabled again.
    Ref<SceneObject> follow;
    /// Half the height of the view, in world units.
    float orthographicSize = 10;
    /// From the target to the middle of the view.
    Vec2 offset;
    /// The size of the box, in world units, within which the target may move without the camera following.
    Vec2 deadZone;
    /// The seconds in which it makes up 99% of a lag, on each axis. With 0 it never lags.
    Vec2 damping{1};
    /// The world rectangle that the middle of the view stays in.
    std::optional<Rect> limits;

    /// The one that was enabled last; null when none is.
    static FollowCamera* live();
    /// Moves the camera's object for a frame of that length.
    void Track(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> tracked;
};

/// Gives the `Camera` on its object the position and size of the live `FollowCamera`, late in every frame. Without one,
/// the camera stays where it is.
class CameraDirector : public Component {
    void OnLateFrame() override;
};

} // namespace Engine

#include "framework/ui/widgets/tweens/TweenPositionProp.h"

#include "platform/widgets/Area.h"

using namespace Engine;

namespace Tavrin {

void TweenPositionProp::Describe(Fields& fields) {
    ValueTweener::Describe(fields);
    ENGINE_FIELDS(fields, worldSpace);
}

float TweenPositionProp::Coordinate(int axis) const {
    return (worldSpace ? object().position() : object().localPosition())[axis];
}

void TweenPositionProp::SetCoordinate(int axis, float value) {
    Vec3 position = worldSpace ? object().position() : object().localPosition();
    position[axis] = value;
    if (worldSpace)
        object().SetPosition(position);
    else if (auto* area = object().GetComponent<Area>(); area && area->isAnchored())
        area->MoveBy(position - object().localPosition());
    else
        object().SetLocalPosition(position);
}

} // namespace Tavrin

#pragma once

#include "platform/widgets/layout/ScrollView.h"

namespace Engine {

/// Makes the scroll view above it come to rest with one of this object's children in its middle.
class CenterOnChild : public Component {
public:
    void Describe(Fields& fields) override;

    float strength = 8;
    /// Told of the child as the move towards it begins.
    Delegate<void(SceneObject&)> onCenter;
    Action onFinished;

    SceneObject* centered() const { return chosen.get(); }
    void CenterOn(SceneObject& child);
    /// Centres on the nearest child.
    void Recenter();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ScrollView> view;
    Ref<SceneObject> chosen;
};

} // namespace Engine

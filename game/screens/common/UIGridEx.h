#pragma once

#include <vector>

#include "platform/widgets/layout/Grid.h"

/// Tells a `UIGridEx` how much room its object takes. A side of 0 or less is measured instead.
class UIGridItemBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int fixedWidth = 0;
    int fixedHeight = 0;
};

/// A single line of children that differ in size.
class UIGridEx : public Engine::Grid {
public:
    void Describe(Engine::Fields& fields) override;

    /// The length of the first `limit` children, each with the gap after it.
    int CalcSize(const std::vector<Engine::SceneObject*>& children, int limit) const;

    int cellSpan = 20;

protected:
    void ResetPosition(const std::vector<Engine::SceneObject*>& children) override;

private:
    float ExtentOf(const Engine::SceneObject& child) const;
    Engine::Vec2 PivotShift(const std::vector<Engine::SceneObject*>& children) const;
};

#pragma once

#include "platform/widgets/tweeners/Tweener.h"

namespace Engine {

/// A tweener between two values of a property.
template <class T>
class ValueTweener : public Tweener {
public:
    void Describe(Fields& fields) override {
        Tweener::Describe(fields);
        ENGINE_FIELDS(fields, from, to);
    }

    T from, to;

    virtual T value() const = 0;
    virtual void SetValue(T value) = 0;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    explicit ValueTweener(T initial = {}) : from(initial), to(initial) {}
    void Apply(float eased, bool) override { SetValue(from * (1 - eased) + to * eased); }
};

class PositionTweener : public ValueTweener<Vec3> {
public:
    void Describe(Fields& fields) override;
    Vec3 value() const override;
    void SetValue(Vec3 value) override;

    bool worldSpace = false;
    /// The values are offsets from wherever the object stands, which suits anchored and stacked widgets.
    bool relative = false;

private:
    Vec3 offset;
};

class ScaleTweener : public ValueTweener<Vec3> {
public:
    ScaleTweener() : ValueTweener(Vec3(1)) {}
    Vec3 value() const override;
    void SetValue(Vec3 value) override;
};

/// Scales and fades in at once, so that one tweener opens and closes a dialog.
class PopTweener : public ScaleTweener {
public:
    PopTweener();

protected:
    void Apply(float eased, bool finished) override;
};

/// Between two sets of local angles, so that it can make whole turns.
class RotationTweener : public ValueTweener<Vec3> {
public:
    Vec3 value() const override;
    void SetValue(Vec3 value) override;
};

/// Fades the object's area, and with it all below, or else its sprite renderer.
class AlphaTweener : public ValueTweener<float> {
public:
    AlphaTweener() : ValueTweener(1) {}
    float value() const override;
    void SetValue(float value) override;
};

/// Tints the object's widget, or else its sprite renderer.
class ColorTweener : public ValueTweener<Color> {
public:
    Color value() const override;
    void SetValue(Color value) override;
};

} // namespace Engine

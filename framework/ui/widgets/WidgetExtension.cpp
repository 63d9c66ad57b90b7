/*
 * Small helpers that change widgets, copy a sprite's pixels and restart tweeners. The Begin
 * overloads all end in Restarted, which writes both ends and then restarts the tween. An overload
 * without a start reuses the one stored in the tween.
 */
#include "framework/ui/widgets/WidgetExtension.h"

#include "platform/render/images/Sprites.h"

using namespace Engine;

namespace Tavrin::WidgetExtension {
namespace {

template <class T>
T& Restarted(T& tween, float duration, Vec3 from, Vec3 to) {
    tween.from = from;
    tween.to = to;
    // The ends are set before the restart, and the tween's own delay is passed back in to keep it.
    tween.Restart(duration, tween.delay);
    return tween;
}

} // namespace

void ToggleActive(Receiver widget, bool active) {
    SceneObjectExtension::ToggleActive(widget, active);
}

void ToggleActive(Receiver widget) {
    // Judged by the whole hierarchy: a widget that is on itself but sits under a hidden parent
    // counts as hidden, so this asks for it to be active.
    ToggleActive(widget, !widget->activeInHierarchy());
}

void ChangeSprite(const Ref<Image>& image, const std::string& spriteName, bool pixelPerfect) {
    if (!Image::HasSprite(spriteName)) return;
    image->sprite = spriteName;
    if (pixelPerfect) image->SizeToSprite();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    label->SetText(text);
}

TexturePtr ToTexture2D(const Ref<Image>& image, bool useAlpha) {
    const SpritePtr sprite = Sprites::Get(image->sprite);
    const TexturePtr source = sprite->texture();
    const Vec2i corner(sprite->rect.min());
    const TexturePtr copy = Texture::Create(Vec2i(sprite->size()));
    for (int y = 0; y < copy->height(); ++y)
        for (int x = 0; x < copy->width(); ++x) {
            // The sprite may be one part of a larger texture: with its corner at (64, 32), copy
            // pixel (0, 0) reads source pixel (64, 32).
            const Color pixel = source->GetPixel(corner.x + x, corner.y + y);
            copy->SetPixel(x, y, !useAlpha && pixel.a == 0 ? WHITE : pixel);
        }
    return copy;
}

PositionTweener& Begin(PositionTweener& tween, float duration, Vec3 posTo) {
    // Starts from the stored start, not from where the object is now.
    return Restarted(tween, duration, tween.from, posTo);
}

PositionTweener& Begin(PositionTweener& tween, float duration, Vec3 posTo, bool worldSpace) {
    return Begin(tween, duration, tween.from, posTo, worldSpace);
}

PositionTweener& Begin(PositionTweener& tween, float duration, Vec3 posFrom, Vec3 posTo) {
    return Restarted(tween, duration, posFrom, posTo);
}

PositionTweener& Begin(PositionTweener& tween, float duration, Vec3 posFrom, Vec3 posTo, bool worldSpace) {
    // Stays on the tween, so later calls that don't pass it go on using it.
    tween.worldSpace = worldSpace;
    return Restarted(tween, duration, posFrom, posTo);
}

ScaleTweener& Begin(ScaleTweener& tween, float duration, Vec3 scaleTo) {
    return Restarted(tween, duration, tween.from, scaleTo);
}

ScaleTweener& Begin(ScaleTweener& tween, float duration, Vec3 scaleFrom, Vec3 scaleTo) {
    return Restarted(tween, duration, scaleFrom, scaleTo);
}

RotationTweener& Begin(RotationTweener& tween, float duration, Quat rotTo) {
    // The stored start already holds Euler angles, so only the new end is converted.
    return Restarted(tween, duration, tween.from, ToEuler(rotTo));
}

RotationTweener& Begin(RotationTweener& tween, float duration, Quat rotFrom, Quat rotTo) {
    return Restarted(tween, duration, ToEuler(rotFrom), ToEuler(rotTo));
}

} // namespace Tavrin::WidgetExtension

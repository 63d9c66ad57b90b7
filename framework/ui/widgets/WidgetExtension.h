#pragma once

#include <ranges>
#include <string>

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "platform/render/images/Texture.h"
#include "platform/widgets/tweeners/ValueTweeners.h"
#include "platform/widgets/visuals/Image.h"
#include "platform/widgets/visuals/Label.h"

/// Everyday changes to widgets. A missing widget throws `std::logic_error`.
namespace Tavrin::WidgetExtension {

using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::ToggleItems;

void ToggleActive(Receiver widget, bool active);
/// Shows the widget unless it can be seen already, in which case it hides it.
void ToggleActive(Receiver widget);

/// Changes nothing unless there is a sprite of that name. With `pixelPerfect` the widget takes the sprite's size.
void ChangeSprite(const Engine::Ref<Engine::Image>& image, const std::string& spriteName, bool pixelPerfect = false);
template <std::ranges::range Images>
void ChangeSprite(const Images& images, const std::string& spriteName, bool pixelPerfect = false) {
    for (const auto& image : images) ChangeSprite(image, spriteName, pixelPerfect);
}

void SetText(const Engine::Ref<Engine::Label>& label, const std::string& text);
template <std::ranges::range Labels>
void SetText(const Labels& labels, const std::string& text) {
    for (const auto& label : labels) SetText(label, text);
}

/// A copy of the sprite's pixels. Without `useAlpha`, the wholly clear ones become white.
Engine::TexturePtr ToTexture2D(const Engine::Ref<Engine::Image>& image, bool useAlpha);

/// These give a tweener new ends and start it afresh, keeping its delay.
Engine::PositionTweener& Begin(Engine::PositionTweener& tween, float duration, Engine::Vec3 posTo);
Engine::PositionTweener& Begin(Engine::PositionTweener& tween, float duration, Engine::Vec3 posTo, bool worldSpace);
Engine::PositionTweener& Begin(Engine::PositionTweener& tween, float duration, Engine::Vec3 posFrom,
                               Engine::Vec3 posTo);
Engine::PositionTweener& Begin(Engine::PositionTweener& tween, float duration, Engine::Vec3 posFrom, Engine::Vec3 posTo,
                               bool worldSpace);
Engine::ScaleTweener& Begin(Engine::ScaleTweener& tween, float duration, Engine::Vec3 scaleTo);
Engine::ScaleTweener& Begin(Engine::ScaleTweener& tween, float duration, Engine::Vec3 scaleFrom, Engine::Vec3 scaleTo);
Engine::RotationTweener& Begin(Engine::RotationTweener& tween, float duration, Engine::Quat rotTo);
Engine::RotationTweener& Begin(Engine::RotationTweener& tween, float duration, Engine::Quat rotFrom,
                               Engine::Quat rotTo);

} // namespace Tavrin::WidgetExtension

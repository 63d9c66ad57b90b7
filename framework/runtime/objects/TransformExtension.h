#pragma once

#include <string>
#include <vector>

#include "framework/runtime/objects/SceneObjectExtension.h"
#include "platform/base/Math.h"

/// Changes to one axis of an object's placement, and other work on it. Each takes an object or any of its components.
namespace Tavrin::TransformExtension {

using SceneObjectExtension::FindSceneObject;
using SceneObjectExtension::Get;
using SceneObjectExtension::GetAll;
using SceneObjectExtension::GetComponentInParent;
using SceneObjectExtension::GetFirst;
using SceneObjectExtension::GetFullName;
using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::Has;
using SceneObjectExtension::SafeDestroyComponent;
using SceneObjectExtension::SetLayer;

/// Unlike their namesakes in `SceneObjectExtension`, these go by the object's activity in the hierarchy, so they never
/// switch off an object under an inactive parent.
void ToggleActive(Receiver tf, bool active);
void ToggleActive(Receiver tf);
void Flush(Receiver tf);

template <class Items>
void ToggleItems(const Items& items, int index, bool onlyOne = false, bool reversed = false) {
    for (int position = 0; const auto& item : items)
        ToggleActive(item, SceneObjectExtension::IsItemShown(position++, index, onlyOne, reversed));
}

/// The clips of the object's own clip player; none without one.
std::vector<std::string> GetAnimationNames(Receiver tf);
/// The position plus the centre of the object's sphere volume, or else of its box volume, unturned and unscaled.
Engine::Vec3 GetCenterPosition(Receiver tf);

/// The rotation that faces `targetPos`; no rotation for a target that is very near.
Engine::Quat LookRotation(Receiver tf, Engine::Vec3 targetPos);
/// Scales about a point of the parent's space. The object's x scale must not be 0.
void ScaleAround(Receiver tf, Engine::Vec3 pivot, Engine::Vec3 scale);

void SetPositionX(Receiver tf, float v);
void SetPositionY(Receiver tf, float v);
void SetPositionZ(Receiver tf, float v);
void AddPosition(Receiver tf, Engine::Vec3 v);
void AddPositionX(Receiver tf, float v);
void AddPositionY(Receiver tf, float v);
void AddPositionZ(Receiver tf, float v);

void SetLocalPositionX(Receiver tf, float v);
void SetLocalPositionY(Receiver tf, float v);
void SetLocalPositionZ(Receiver tf, float v);
void AddLocalPosition(Receiver tf, Engine::Vec3 v);
void AddLocalPositionX(Receiver tf, float v);
void AddLocalPositionY(Receiver tf, float v);
void AddLocalPositionZ(Receiver tf, float v);

void SetLocalScaleX(Receiver tf, float v);
void SetLocalScaleY(Receiver tf, float v);
void SetLocalScaleZ(Receiver tf, float v);
void AddLocalScale(Receiver tf, Engine::Vec3 v);
void AddLocalScaleX(Receiver tf, float v);
void AddLocalScaleY(Receiver tf, float v);
void AddLocalScaleZ(Receiver tf, float v);

/// These replace one of the world rotation's angles, in degrees.
void SetRotationX(Receiver tf, float v);
void SetRotationY(Receiver tf, float v);
void SetRotationZ(Receiver tf, float v);

} // namespace Tavrin::TransformExtension

#pragma once

#include <string>

#include "platform/assets/Templates.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/WidgetRoot.h"
#include "platform/widgets/WidgetTypes.h"
#include "tests/support/Frames.h"

/// Builds widgets from JSON and touches them. Points are canvas units from the middle of the screen.
namespace Interface {

/// A root with those children, after its first frame.
inline Engine::SceneObject& Build(const std::string& children) {
    Engine::RegisterWidgetTypes();
    auto& root = Engine::SceneObject::Instantiate(
        Engine::Templates::Parse(R"({"WidgetRoot": {}, "children": [)" + children + "]}"));
    Frames::Run();
    return root;
}

/// The component of the active object of that name.
template <class T>
T& The(const std::string& name) {
    const Engine::Ref<Engine::SceneObject> object = Engine::Scene::Find(name);
    return *Engine::Ref<T>(object->GetComponent<T>());
}

inline void Send(Engine::InputEvent::Type type, Engine::Vec2 point = {}, float wheel = 0) {
    Engine::Input::Post(
        {.type = type, .position = Engine::WidgetRoot::first()->WorldToScreen({point, 0}), .wheel = wheel});
    Frames::Run();
}

inline void Tap(Engine::Vec2 point) {
    Send(Engine::InputEvent::Type::TouchDown, point);
    Send(Engine::InputEvent::Type::TouchUp, point);
}

/// Takes ten frames. A finger that rests before it lifts leaves no momentum.
inline void Drag(Engine::Vec2 from, Engine::Vec2 to, double restSeconds = 0) {
    Send(Engine::InputEvent::Type::TouchDown, from);
    for (int i = 1; i <= 10; ++i) Send(Engine::InputEvent::Type::TouchMove, Engine::Lerp(from, to, float(i) / 10));
    Frames::RunFor(restSeconds);
    Send(Engine::InputEvent::Type::TouchUp, to);
}

} // namespace Interface

/*
 * Turns authored texts into callbacks and hands a shared result to the entries that want one.
 * `Read` splits a text, finds the component that offers the action and passes both to
 * `AddAuthored`, which registers a callback and also records the entry. `Copy` replays those
 * records with their targets led over to the copy, since the callbacks themselves are bound to the
 * original's components.
 */
#include "platform/assets/ActionList.h"

#include <cctype>

#include "platform/base/TypeName.h"

namespace Engine {
namespace {

/// With a type, only a component of that type will do: an object may hold two that offer the action.
Component* ComponentWithAction(const SceneObject& object, std::string_view action, std::string_view type = {}) {
    for (Component* component : object.GetComponents<Component>())
        if ((type.empty() || ShortTypeName(typeid(*component)) == type) && Fields::Of(*component).FindAction(action))
            return component;
    return nullptr;
}

} // namespace

void ActionList::AddForResult(Delegate<void(bool)> callback) {
    // The slot is shared with the list, so the value is read when the entry runs, not when it is
    // added.
    const auto deliver = [callback, slot = result] { callback(*slot); };
    AddOnce(callback.owner() ? Action(callback.owner(), deliver) : Action(deliver));
}

void ActionList::AddAuthored(Authored entry) {
    if (!entry.target) return;
    // The lambda holds its own copy of the entry, so the move into the record below does not empty
    // it.
    Add({entry.target.get(), [entry] { entry.target->RunAction(entry.action, entry.argument); }});
    authored.push_back(std::move(entry));
}

void FieldType<ActionList>::Read(const FieldReader& reader, ActionList& list) {
    if (reader.IsList()) {
        for (const FieldReader& item : reader.Items()) Read(item, list);
        return;
    }
    const std::string text = reader.AsText();
    const size_t colon = text.find(':');
    // The search ends at the colon, so dots in the argument do not count: "card.SetSize:1.5"
    // splits into "card", "SetSize" and "1.5". Without a dot, `dot + 1` wraps round to 0 and the
    // action starts at the beginning.
    const size_t dot = text.rfind('.', colon);
    const std::string action = text.substr(0, colon).substr(dot + 1);

    Component* target = nullptr;
    if (dot != text.npos) {
        // "object.Action", or "object.Type.Action" to pick one component of the object.
        std::string path = text.substr(0, dot);
        const size_t typeDot = path.rfind('.');
        // A last part in upper case is a type only if something precedes it: "panel.Label.Play"
        // names the type "Label", but "Panel.Play" names an object.
        const bool namesType = typeDot != path.npos && typeDot > 0 && std::isupper(path[typeDot + 1] & 0xff);
        const std::string type = namesType ? path.substr(typeDot + 1) : "";
        if (namesType) path.resize(typeDot);
        Object* named = reader.Resolve(path, &FieldType<Ref<SceneObject>>::Pick);
        target = ComponentWithAction(*static_cast<SceneObject*>(named), action, type);
    } else {
        for (SceneObject* at = reader.object(); at && !target; at = at->parent())
            target = ComponentWithAction(*at, action);
    }
    if (!target) reader.Fail("no component offers the action \"" + text + "\"");
    list.AddAuthored({target, action, colon == text.npos ? "" : text.substr(colon + 1)});
}

void FieldType<ActionList>::Copy(const ActionList& from, ActionList& to, const Remap& remap) {
    for (const auto& entry : from.authored) to.AddAuthored({remap(entry.target), entry.action, entry.argument});
}

} // namespace Engine

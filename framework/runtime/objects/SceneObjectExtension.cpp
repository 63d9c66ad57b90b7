/*
 * Switches, searches and relabels scene objects, working on the object itself and, for searches
 * and layers, on its descendants.
 */
#include "framework/runtime/objects/SceneObjectExtension.h"

namespace Tavrin::SceneObjectExtension {

void ToggleActive(Receiver go, bool active) {
    if (go->activeSelf() != active) go->SetActive(active);
}

void ToggleActive(Receiver go) {
    go->SetActive(!go->activeSelf());
}

void Flush(Receiver go) {
    // An object that was off is not touched here, but the next line still leaves it on.
    ToggleActive(go, false);
    ToggleActive(go, true);
}

bool IsItemShown(int position, int index, bool onlyOne, bool reversed) {
    // For index 1 of three items, 0 and 1 show; `onlyOne` leaves just 1, and `reversed` turns
    // either answer round.
    return (onlyOne ? position == index : position <= index) != reversed;
}

std::string GetFullName(Receiver go) {
    return go->path();
}

Engine::SceneObject* FindSceneObject(Receiver go, std::string_view name) {
    if (Engine::SceneObject* child = go->FindChild(name)) return child;
    for (Engine::SceneObject* object : go->Descendants())
        if (object->name == name) return object;
    return nullptr;
}

void SetLayer(Receiver go, int layer) {
    go->layer = layer;
    for (Engine::SceneObject* object : go->Descendants()) object->layer = layer;
}

} // namespace Tavrin::SceneObjectExtension

/*
 * Maintains the object tree, in which a holder owns its children and they point back to it.
 * Objects join the tree dormant; RefreshActivity then works out which of them are active and lets
 * their components catch up. Moving an object is a Detach, an Adopt and another refresh.
 * Destruction notifies the components, expires the handles and passes ownership to the World.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets/Fields.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, as the search result is used unchecked.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto place = FindOwned(list, item);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

// Null stands for the scene root, so top-level objects have a holder as well. Callers ask this
// first, so a destroyed parent throws before anything has changed.
SceneObject& HolderFor(SceneObject* parent) {
    if (parent && !parent->alive()) throw std::logic_error("Cannot put an object under destroyed " + parent->name);
    return parent ? *parent : World::instance().sceneRoot();
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = HolderFor(parent).AddDormantChild(std::move(name));
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent,
                                      const std::function<void(SceneObject&)>& prepare) {
    // The copy is put together among the templates, where nothing that `prepare` does can wake it early.
    SceneObject& destination = HolderFor(parent);
    // Pairs each original object and component with its twin. Field values are copied once the
    // whole shape exists, so a reference to an object further down the tree can already be pointed
    // at its copy.
    std::vector<std::pair<Object*, Object*>> copies;
    SceneObject& copy = original.CopyShapeUnder(World::instance().templateRoot(), copies);
    const Remap remap(copies);
    for (auto [from, to] : copies)
        if (auto* source = dynamic_cast<Component*>(from))
            Fields::Of(*static_cast<Component*>(to)).CopyFrom(Fields::Of(*source), remap);

    // Gives `prepare` the placement under the final parent, though the copy is still held by the
    // template root.
    copy.SetParentTransform(parent, false);
    if (prepare) prepare(copy);
    destination.Adopt(copy.Detach(), false);
    // The copy wakes here, after `prepare`. If that switched it off, as Scene does, it stays
    // dormant until SetActive(true).
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::CopyShapeUnder(SceneObject& parent, std::vector<std::pair<Object*, Object*>>& copies) const {
    SceneObject& copy = parent.AddDormantChild(name);
    copies.emplace_back(const_cast<SceneObject*>(this), &copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.switchedOn = switchedOn;
    copy.SetLocalPosition(localPosition());
    copy.SetLocalRotation(localRotation());
    copy.SetLocalScale(localScale());
    for (const auto& component : componentList) {
        // The recorded factory makes a component of the same concrete type, with default fields.
        // Instantiate fills them in later.
        Component& twin = copy.AddComponent(component->factory);
        twin.enabledSelf = component->enabledSelf;
        copies.emplace_back(component.get(), &twin);
    }
    for (const auto& object : childList) object->CopyShapeUnder(copy, copies);
    return copy;
}

void SceneObject::SetActive(bool value) {
    switchedOn = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree is switched before any component hears of it.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Components look up the present state instead of being told on or off. If the first one's
    // OnEnable switches the object off again, those after it find nothing to do.
    for (Component* component : affected) component->Synchronize();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = switchedOn && holder && holder->active;
    // A child's activity depends on its own switch and this flag, so an unchanged flag means
    // nothing below changes either.
    if (shouldBeActive == active) return;
    active = shouldBeActive;
    for (const auto& component : componentList) {
        // Routines end before any OnDisable of this change runs, and also for components that were
        // disabled.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& object : childList) object->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    World::instance().DestroyLater({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyNow() {
    // Marked at once, so a second call, even from an OnDestroy further down, returns here.
    if (std::exchange(destroying, true) || !alive()) return;

    // Everything hears of it while all its neighbours are still there; whatever those steps add goes too.
    for (bool notified = true; std::exchange(notified, false);)
        for (Component* component : GetComponentsInChildren<Component>(true))
            if (component->stage != Component::Stage::Destroying && component->host->IsInside(*this)) {
                // The component list was taken before these steps ran, hence the tests for ones
                // already notified or moved elsewhere. If an OnDestroy adds a child with a
                // component, a second pass notifies that one and a third finds nothing and ends
                // the loop.
                component->NotifyDestroyed();
                notified = true;
            }

    // Handles expire after the last notification, so they work throughout OnDestroy. `active` is
    // cleared directly because no component has a step left to take.
    for (SceneObject* object : Descendants(true)) {
        for (const auto& component : object->componentList) component->Expire();
        object->active = false;
        object->Expire();
    }
    // Ownership moves to the World instead of ending here, since the caller may be a step of this
    // very object.
    World::instance().Bury(Detach());
}

// The mark goes on the topmost object, so a call on a child keeps the whole tree it belongs to.
void SceneObject::KeepAcrossScenes() {
    if (parent())
        parent()->KeepAcrossScenes();
    else
        keptAcrossScenes = true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    SceneObject& destination = HolderFor(parent);
    // IsInside counts the object itself, so this refuses both itself and its descendants. Such a
    // move would cut the branch off from the root in a ring of owners.
    if (destination.IsInside(*this)) throw std::logic_error("Cannot put " + name + " inside itself");
    if (&destination == holder || !alive()) return;
    destination.Adopt(Detach(), keepWorldPlacement);
    // Between two active parents the activity stays the same, and the components take no step.
    RefreshActivity();
}

// Leaves activity alone; the caller refreshes it once the object is ready to wake.
SceneObject& SceneObject::AddDormantChild(std::string childName) {
    Adopt(std::unique_ptr<SceneObject>(new SceneObject), false);
    childList.back()->name = std::move(childName);
    return *childList.back();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> object, bool keepWorldPlacement) {
    object->holder = this;
    // Children of a root get no parent transform, so the root itself plays no part in placement.
    object->SetParentTransform(holder ? this : nullptr, keepWorldPlacement);
    childList.push_back(std::move(object));
}

// Needs a holder. The result is the sole owner, so dropping it frees the object; `active` keeps
// its old value until the next refresh.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    return TakeOwned(std::exchange(holder, nullptr)->childList, this);
}

void SceneObject::InvalidateChildren() {
    for (const auto& object : childList) object->Invalidate();
}

// A snapshot, so callers may add or move children while going through it.
std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> objects;
    objects.reserve(childList.size());
    for (const auto& object : childList) objects.push_back(object.get());
    return objects;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (holder && holder->IsInside(ancestor));
}

// For "Panel/Button" it looks for a child "Panel" and searches that for "Button". If the first
// "Panel" has none, the next sibling of that name is tried. Inactive children match too.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& object : childList) {
        if (object->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return object.get();
        if (SceneObject* found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Parents come before their children, starting with this object. Without inactive ones, a
// switched-off object hides its whole subtree, and the result is empty if this object is inactive.
std::vector<SceneObject*> SceneObject::Descendants(bool includeInactive) const {
    std::vector<SceneObject*> found;
    CollectDescendants(includeInactive, found);
    return found;
}

void SceneObject::CollectDescendants(bool includeInactive, std::vector<SceneObject*>& found) const {
    if (!includeInactive && !active) return;
    found.push_back(const_cast<SceneObject*>(this));
    for (const auto& object : childList) object->CollectDescendants(includeInactive, found);
}

std::string SceneObject::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

Component& SceneObject::AddComponent(ComponentFactory factory) {
    if (!alive()) throw std::logic_error("Cannot add a component to destroyed " + name);
    // The reference is to the component itself, not its slot, so it holds even if OnCreate adds
    // more and the list grows.
    Component& component = *componentList.emplace_back(factory());
    component.host = this;
    component.factory = factory;
    // Host and factory must be set by now: on an active object this runs OnCreate and OnEnable
    // before AddComponent returns.
    component.Synchronize();
    return component;
}

void SceneObject::Release(Component& component) {
    World::instance().Bury(TakeOwned(componentList, &component));
}

} // namespace Engine

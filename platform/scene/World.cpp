/*
 * Steps components from lists instead of walking the tree, and takes destruction in stages. Enlist
 * fills the first-frame queue and the step lists, and no component is stepped before its first
 * frame has been run. Destroyed objects are held by Bury until FreeDestroyed has cleared the step
 * lists, which hold plain pointers.
 */
#include "platform/scene/World.h"

namespace Engine {

World& World::instance() {
    static World& world = *new World;
    return world;
}

World::World() {
    scene.active = true;
}

void World::Enlist(Component& component) {
    // The flags in `listed` keep a component that is enlisted again from being stepped twice.
    if (!component.hadFirstFrame) awaitingFirstFrame.emplace_back(component);
    for (int step = 0; step < Component::STEP_COUNT; ++step)
        if (component.takesStep[step] && !std::exchange(component.listed[step], true))
            stepping[step].push_back(&component);
}

void World::RunFirstFrames() {
    // The queue is taken whole and checked again, so components enlisted by a first frame get
    // theirs in the same call. One that is not running drops out with its flag unset, so a later
    // Enlist can queue it again.
    while (!awaitingFirstFrame.empty())
        for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {}))
            if (component && component->running && !std::exchange(component->hadFirstFrame, true))
                Log::Guard([&] { component->OnFirstFrame(); });
}

void World::Run(Component::Step step, void (Component::*method)()) {
    // The count is fixed at the start: a component enlisted during the step waits for the next
    // run. Access by index survives the list growing meanwhile.
    for (size_t i = 0, count = stepping[step].size(); i < count; ++i) {
        Component* component = stepping[step][i];
        if (component->running && component->hadFirstFrame) Log::Guard([&] { (component->*method)(); });
    }
}

void World::NotifyPause(bool paused) {
    for (Component* component : scene.GetComponentsInChildren<Component>())
        if (component->stage == Component::Stage::Created) Log::Guard([&] { component->OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    for (Component* component : scene.GetComponentsInChildren<Component>())
        if (component->stage == Component::Stage::Created) Log::Guard([&] { component->OnApplicationQuit(); });
}

void World::Unwrap(SceneObject& wrapper) {
    std::vector<Component*> affected;
    for (SceneObject* object : wrapper.children()) {
        scene.Adopt(object->Detach(), false);
        object->SpreadActivity(affected);
    }
    wrapper.DestroyNow();
    // This waits until every child has moved and the wrapper is destroyed.
    for (Component* component : affected) component->Synchronize();
}

void World::DestroyLater(Action destruction) {
    destructions.push_back(std::move(destruction));
}

void World::RunDestructions() {
    while (!destructions.empty())
        for (const Action& destruction : std::exchange(destructions, {})) destruction();
}

void World::DestroyScene(bool includeKept) {
    // Destroying one object may remove another from the top of the scene, so each entry of the
    // copied list is checked again.
    for (SceneObject* object : scene.children())
        if (object->holder == &scene && (includeKept || !object->keptAcrossScenes)) object->DestroyNow();
}

void World::Bury(std::unique_ptr<Object> object) {
    destroyed.push_back(std::move(object));
}

void World::FreeDestroyed() {
    Routines::Sweep(); // Their locals may still refer to what is about to be freed.
    for (int step = 0; step < Component::STEP_COUNT; ++step)
        std::erase_if(stepping[step], [step](Component* component) {
            // Clearing the flag along with the entry lets Enlist add the component again later.
            component->listed[step] = component->running && component->takesStep[step];
            return !component->listed[step];
        });
    // The list is detached first, so anything buried by a destructor waits for the next call.
    std::exchange(destroyed, {}).clear();
}

} // namespace Engine

/*
 * Collects player input in one list while readers see another, so an event posted during a frame
 * shows up in the next. BeginFrame moves the first list over the second, and events nobody read by
 * then are gone.
 */
#include "platform/scene/Input.h"

#include <utility>

namespace Engine::Input {
namespace {

std::vector<InputEvent> postedEvents;
std::vector<InputEvent> frameEvents;

} // namespace

void Post(InputEvent event) {
    postedEvents.push_back(std::move(event));
}

const std::vector<InputEvent>& events() {
    return frameEvents;
}

bool backPressed() {
    return std::ranges::count(frameEvents, InputEvent::Type::Back, &InputEvent::type) > 0;
}

bool TakeBack() {
    return std::erase_if(frameEvents, [](const InputEvent& event) { return event.type == InputEvent::Type::Back; }) > 0;
}

void ForgetBack() {
    std::erase_if(postedEvents, [](const InputEvent& event) { return event.type == InputEvent::Type::Back; });
}

void BeginFrame() {
    frameEvents = std::exchange(postedEvents, {});
}

} // namespace Engine::Input

/*
 * Checks the event bus, which delivers enum values by channel and type, and the relay, which keeps
 * a list of listeners and walks it from the newest to the oldest. An Ear or a string collects a
 * letter per call, so one comparison covers who was called, in which order and how often. Many
 * cases change the subscriptions while a dispatch is running, where the order of the walk decides
 * the outcome.
 */
#include <gtest/gtest.h>

#include "framework/runtime/events/EventBus.h"
#include "framework/runtime/events/EventBusExtension.h"
#include "framework/runtime/relays/Relay.h"
#include "tests/support/LogCapture.h"

using namespace Engine;
using namespace Tavrin::EventBusSystem;
using namespace Tavrin::Relays;

namespace {

enum class Weather { Calm, Gust };
// Gives the values their names, which the bus prints in its warning as action:Gust.
ENGINE_ENUM(Weather, Calm, Gust)
enum class Tide { Low };

struct Ear : Object {
    void Plain(Weather) { heard += "p"; }
    void Other(Weather) { heard += "o"; }
    void WithParam(Weather, const std::any& param) { heard += std::to_string(std::any_cast<int>(param)); }
    // Empties the record while returning it, so each check covers just the calls since the last
    // one.
    std::string Take() { return std::exchange(heard, ""); }
    std::string heard;
};

} // namespace

TEST(EventBus, DeliversByChannelAndKindOfHandler) {
    Ear ear;
    EventBus::Subscribe<Weather>({&ear, &Ear::WithParam});
    EventBus::Subscribe<Weather>({&ear, &Ear::Plain});
    EventBus::Subscribe<Weather>({&ear, &Ear::Plain});
    EventBus::Subscribe<Weather>("north", {&ear, &Ear::Other});

    EventBus::Dispatch(Weather::Gust, 12);
    // Plain handlers run before those that take a parameter, even though WithParam subscribed
    // first, and the repeated Plain counts once.
    EXPECT_EQ(ear.Take(), "p12");
    EventBus::Dispatch(Weather::Calm);
    EventBus::Dispatch(Tide::Low);
    // Without a parameter WithParam is not called at all, and Tide is another enum type, so its
    // event does not reach the Weather handlers.
    EXPECT_EQ(ear.Take(), "p");
    EventBus::Dispatch("north", Weather::Calm, {});
    EXPECT_EQ(ear.Take(), "o");
}

TEST(EventBus, WarnsOnlyOfAChannelThatNobodyHasJoined) {
    EventBus::Clear();
    EXPECT_FALSE(EventBusInternal::IsExistInstance());

    Ear ear;
    const LogCapture log(LogLevel::Warning);
    EventBus::Subscribe<Weather>({&ear, &Ear::Plain});
    EventBus::Unsubscribe<Weather>({&ear, &Ear::Plain});
    EventBus::Dispatch(Weather::Gust);
    // The channel outlives its last handler, so silence here is not reported. Clear removes the
    // channel itself, and the next dispatch does warn.
    EXPECT_TRUE(log.lines().empty());
    EventBus::Clear();
    EventBus::Dispatch(Weather::Gust, 3);
    EXPECT_TRUE(log.Contains("failed to send: (tag:default, action:Gust, param:3)"));
    EXPECT_EQ(ear.Take(), "");
}

TEST(EventBus, AChangeDuringADispatchCountsFromTheNext) {
    Ear ear;
    EventBus::Subscribe<Weather>([&](Weather) { EventBus::Unsubscribe<Weather>({&ear, &Ear::Plain}); });
    EventBus::Subscribe<Weather>({&ear, &Ear::Plain});
    EventBus::Dispatch(Weather::Calm);
    EventBus::Dispatch(Weather::Calm);
    // The first handler removes Plain during the first dispatch, but that one still calls everyone
    // who was subscribed when it began.
    EXPECT_EQ(ear.Take(), "p");
}

TEST(EventBus, EveryBindingEndsWithItsObjectEvenIfThatNeverWoke) {
    for (const bool active : {true, false}) {
        Ear ear;
        SceneObject& object = SceneObject::Create("sail");
        // An object that was never active does not wake, so its bindings cannot depend on a
        // component that has to wake before it is told of the destruction.
        object.SetActive(active);
        EventBusExtension::BindUntilDestroy<Weather>(object, {&ear, &Ear::Plain});
        EventBusExtension::BindUntilDestroy<Weather>(object, {&ear, &Ear::Other});
        EventBusExtension::BindUntilDestroy<Weather>(object, {&ear, &Ear::WithParam});
        EventBus::Dispatch(Weather::Gust, 1);
        object.DestroyNow();
        EventBus::Dispatch(Weather::Gust, 2);
        EXPECT_EQ(ear.Take(), "po1") << active;
    }
}

TEST(EventBus, ABindingUntilDisableFollowsItsObject) {
    Ear ear;
    SceneObject& object = SceneObject::Create("sail");
    EventBusExtension::BindUntilDisable<Weather>(object, {&ear, &Ear::WithParam});
    for (int round = 0; round < 3; ++round) {
        object.SetActive(round != 1);
        EventBus::Dispatch(Weather::Gust, round);
    }
    // Round 1 runs with the object inactive and is not heard. Switching it on again restores the
    // binding without another call.
    EXPECT_EQ(ear.Take(), "02");
}

TEST(Relay, CallsTheNewestFirstAndOneTimeListenersLast) {
    Relay<char> relay;
    std::string heard;
    const Relay<char>::Listener a = [&](char c) { heard += {'a', c}; };
    relay.link().AddOnce([&](char) { heard += "!"; });
    EXPECT_TRUE(relay.link().AddListener(a));
    EXPECT_FALSE(relay.link().AddListener(a));
    relay.link().AddListener([&](char c) { heard += {'b', c}; });
    relay.Dispatch('1');
    relay.Dispatch('2');
    // The one-time listener was added first but runs after the others, and it is gone by the
    // second dispatch.
    EXPECT_EQ(heard, "b1a1!b2a2");
}

TEST(Relay, SurvivesListenersThatLeaveButNotALostPlace) {
    Relay<Weather> relay;
    Ear ear;
    relay.AddListener({&ear, &Ear::Plain});
    {
        Ear gone;
        relay.AddListener({&gone, &Ear::Plain});
    }
    // Declared before it is assigned because the lambda has to name the very listener it removes.
    Relay<Weather>::Listener leaver;
    leaver = [&](Weather) { relay.RemoveListener(leaver); };
    relay.AddListener(leaver);
    relay.Dispatch(Weather::Calm);
    EXPECT_EQ(ear.Take(), "p");
    EXPECT_EQ(relay.listenerCount(), 1u);

    relay.AddListener([&](Weather) { relay.RemoveAll(); });
    // The newest listener sits at index 1 and empties the list. The walk then steps to index 0,
    // which no longer exists.
    EXPECT_THROW(relay.Dispatch(Weather::Calm), std::out_of_range);
}

TEST(Relay, AListenerThatRemovesAnOlderOneShiftsTheWalk) {
    Relay<> relay;
    std::string heard;
    const Relay<>::Listener a = [&] { heard += "a"; };
    relay.AddListener(a);
    relay.AddListener([&] { heard += "b"; });
    relay.AddListener([&] {
        heard += "c";
        relay.RemoveListener(a);
    });
    relay.Dispatch();
    // The list is a, b, c and the walk starts at index 2 with c. Removing a shifts c to index 1,
    // so it is called again, and then b at index 0. The next dispatch has nothing to shift and
    // gives cb.
    EXPECT_EQ(heard, "ccb");
    relay.Dispatch();
    EXPECT_EQ(heard, "ccbcb");

    relay.AddListener(a, true);
    relay.AddListener(a, true);
    EXPECT_TRUE(relay.RemoveListener(a));
    // The flag allows duplicates, and one removal takes out a single entry: b, c and one a remain.
    EXPECT_EQ(relay.listenerCount(), 3u);
}

TEST(Relay, ABindingSwitchesItsListener) {
    Relay<> relay;
    int calls = 0;
    const auto binding = relay.BindListener([&] { ++calls; });
    // Enable reports whether it changed anything, and a new binding starts out enabled.
    EXPECT_FALSE(binding->Enable(true));
    EXPECT_TRUE(binding->Enable(false));
    relay.Dispatch();
    EXPECT_TRUE(binding->Enable(true));
    relay.Dispatch();
    EXPECT_EQ(calls, 1);
    relay.RemoveAll();
    // The listener is no longer on the relay, so the switch fails and the binding keeps its old
    // state.
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_TRUE(binding->enabled());
}

/*
 * Checks typed signals, which call their listeners in order on dispatch and can also be reached by
 * a text name.
 */
#include <gtest/gtest.h>

#include "framework/runtime/signals/Signal.h"

using namespace Tavrin;

struct Opened : ASignal<> {};
namespace Shop {
struct Bought : ASignal<int, std::string> {};
} // namespace Shop

TEST(Signal, CallsItsHandlersInOrderAsOftenAsTheyWereAdded) {
    std::string heard;
    const Shop::Bought::Handler first = [&](int count, std::string item) { heard += std::to_string(count) + item; };
    auto& bought = Signal::Get<Shop::Bought>();
    bought.AddListener(first);
    bought.AddListener([&](int, std::string) { heard += "-"; });
    bought.AddListener(first);
    Signal::Get<Shop::Bought>().Dispatch(1, "a");
    // Of the two equal entries the later one goes, so the second dispatch writes "2b-" and not
    // "-2b".
    bought.RemoveListener(first);
    bought.Dispatch(2, "b");
    EXPECT_EQ(heard, "1a-1a2b-");

    bought.AddListener([](int, std::string) { throw std::runtime_error("stop"); });
    bought.AddListener(first);
    heard.clear();
    // The exception reaches the caller and the handlers after the throwing one are skipped, so
    // "3c" appears once.
    EXPECT_THROW(bought.Dispatch(3, "c"), std::runtime_error);
    EXPECT_EQ(heard, "3c-");
}

TEST(Signal, IsReachedByTextOnceItExistsAndOnlyWithoutArguments) {
    int calls = 0;
    const Engine::Action count = [&] { ++calls; };
    // Opened has not been fetched yet, so this listener is dropped, not kept for later.
    Signal::AddListenerToHash("Opened", count);
    Signal::Get<Opened>().Dispatch();
    EXPECT_EQ(Signal::Get<Shop::Bought>().Hash(), "Shop.Bought");
    Signal::AddListenerToHash("Shop.Bought", count);
    Signal::Get<Shop::Bought>().Dispatch(1, "");
    EXPECT_EQ(calls, 0);

    Signal::AddListenerToHash("Opened", count);
    Signal::Get<Opened>().Dispatch();
    Signal::RemoveListenerFromHash("Opened", count);
    Signal::Get<Opened>().Dispatch();
    EXPECT_EQ(calls, 1);
}

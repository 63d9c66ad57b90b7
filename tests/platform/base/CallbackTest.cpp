/*
 * Checks how references, delegates and callback lists behave when their targets die or the list
 * changes under them. Counter and Note derive from Object, which is what lets a Ref or Delegate
 * notice that its owner is gone.
 */
#include <gtest/gtest.h>

#include "platform/base/CallbackList.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

struct Counter : Object {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int Read() const { return total; }
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    // Widening to the base type keeps track of the same target, and As leads back to the derived
    // type.
    const Ref<Object> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);
    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Delegate, ComparesByOwnerAndMethod) {
    using Callback = Delegate<void(int)>;
    Counter a, b;
    const Callback add(&a, &Counter::Add);
    EXPECT_EQ(add, Callback(&a, &Counter::Add));
    EXPECT_NE(add, Callback(&b, &Counter::Add));
    EXPECT_NE(add, Callback(&a, &Counter::Subtract));
}

TEST(Delegate, IsSkippedOnceItsOwnerIsGone) {
    auto owner = std::make_unique<Counter>();
    owner->total = 7;
    const Delegate<int()> method(owner.get(), &Counter::Read);
    const Delegate<int()> lambda(owner.get(), [] { return 3; });
    // 7 from the method and 3 from the lambda. Once the owner is gone neither runs, not even the
    // lambda that uses nothing of it, and each yields 0.
    EXPECT_EQ(method() + lambda(), 10);
    owner.reset();
    EXPECT_EQ(method() + lambda(), 0);
}

TEST(CallbackList, SurvivesChangesAndFailuresWhileItRuns) {
    LogCapture log;
    CallbackList<> list;
    std::string calls;
    const Action removed = [&] { calls += "x"; };
    // The first run gives "a" and "b": "x" is removed before its turn, "c" is added too late to
    // join, and the exception is logged without stopping "b". The second run gives "b" and "c",
    // since the one-time callback is spent even though it threw.
    list.AddOnce([&] {
        calls += "a";
        list.Remove(removed);
        list.Add([&] { calls += "c"; });
        throw std::runtime_error("broken");
    });
    list.Add(removed);
    list.Add([&] { calls += "b"; });
    list.Invoke();
    list.Invoke();
    EXPECT_EQ(calls, "abbc");
    EXPECT_TRUE(log.Contains("broken"));
}

TEST(CallbackList, RefusesOrKeepsADuplicateAndRemovesTheLatestCopy) {
    struct Note : Object {
        std::string calls;
        void A() { calls += "a"; }
        void B() { calls += "b"; }
    };
    // Bars part the three runs, and one copy of A is removed after each. With duplicates kept, a b
    // a loses its last entry first, giving "ab" and then "b". Removing A when none is left changes
    // nothing.
    const std::pair<Duplicates, std::string> cases[] = {{Duplicates::Refused, "ab|b|b"},
                                                        {Duplicates::Kept, "aba|ab|b"}};
    for (const auto& [duplicates, expected] : cases) {
        Note note;
        CallbackList<> list(duplicates);
        const Action a(&note, &Note::A), b(&note, &Note::B);
        list.Add(a);
        list.Add(b);
        list.Add(a);
        for (int run = 0; run < 3; ++run) {
            list.Invoke();
            note.calls += run < 2 ? "|" : "";
            list.Remove(a);
        }
        EXPECT_EQ(note.calls, expected) << int(duplicates);
    }
}

} // namespace

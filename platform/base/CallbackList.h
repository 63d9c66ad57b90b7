#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Log.h"

namespace Engine {

/// What a `CallbackList` does with a callback equal to one that it lists already.
enum class Duplicates {
    /// It is left out, so that each callback runs at most once a run.
    Refused,
    /// It is listed again and runs once for each time it was added; `Remove` takes out the one added last.
    Kept,
};

/// What a run of a `CallbackList` does with a callback that is removed after the run began.
enum class Removed {
    /// It is skipped.
    Skipped,
    /// It is still reached: a run goes through the callbacks that were listed as it began. One whose owner is gone is
    /// skipped all the same, as is a removed one-shot entry, so that none runs twice.
    StillReached,
};

/// Delegates that run in the order in which they were added.
///
/// The list may be changed, run again or destroyed while it runs: an entry added meanwhile waits for the next run, and
/// one removed meanwhile is skipped, unless the list is made to reach it still. An exception out of one entry is logged
/// and the others still run.
template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    CallbackList() = default;
    explicit CallbackList(Duplicates duplicates, Removed removed = Removed::Skipped)
        : duplicates(duplicates), removed(removed) {}
    CallbackList(CallbackList&&) = default;
    CallbackList& operator=(CallbackList&&) = default;

    /// Adds the callback, unless an equal one is listed and duplicates are refused.
    void Add(Callback callback) { Insert(std::move(callback), false); }
    /// Like `Add`, but the entry is removed as it runs.
    void AddOnce(Callback callback) { Insert(std::move(callback), true); }
    /// Makes the callback the only entry.
    void Set(Callback callback) {
        Clear();
        Add(std::move(callback));
    }

    /// Removes the equal callback that was added last.
    void Remove(const Callback& callback) {
        const auto found = std::ranges::find_if(entries.rbegin(), entries.rend(), [&](auto& entry) {
            return entry->callback && entry->callback == callback;
        });
        if (found != entries.rend()) (*found)->callback = nullptr;
    }
    void RemoveOwner(const Object* owner) {
        RemoveIf([&](const Callback& listed) { return listed.owner() == owner; });
    }
    void Clear() {
        RemoveIf([](const Callback&) { return true; });
    }

    bool Contains(const Callback& callback) const {
        return std::ranges::any_of(entries,
                                   [&](auto& entry) { return entry->callback && entry->callback == callback; });
    }
    /// The number of entries that a run would reach.
    size_t size() const {
        return std::ranges::count_if(entries, [](auto& entry) { return bool(entry->callback); });
    }
    bool empty() const { return size() == 0; }

    void Invoke(Args... args) const {
        std::vector<std::pair<std::shared_ptr<Entry>, Callback>> run;
        run.reserve(entries.size());
        for (const auto& entry : entries)
            run.emplace_back(entry, removed == Removed::StillReached ? entry->callback : nullptr);
        for (const auto& [entry, listed] : run) {
            Callback callback;
            if (entry->once)
                callback = std::exchange(entry->callback, nullptr);
            else
                callback = removed == Removed::StillReached ? listed : entry->callback;
            Log::Guard([&] { callback(args...); });
        }
    }

private:
    struct Entry {
        Callback callback;
        bool once;
    };

    void Insert(Callback callback, bool once) {
        std::erase_if(entries, [](auto& entry) { return !entry->callback; });
        if (callback && (duplicates == Duplicates::Kept || !Contains(callback)))
            entries.push_back(std::make_shared<Entry>(Entry{std::move(callback), once}));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto& entry : entries)
            if (matches(entry->callback)) entry->callback = nullptr;
    }

    std::vector<std::shared_ptr<Entry>> entries;
    Duplicates duplicates = Duplicates::Refused;
    Removed removed = Removed::Skipped;
};

} // namespace Engine

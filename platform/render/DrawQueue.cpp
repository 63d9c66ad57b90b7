/*
 * Sorts the queued entries by key, draws them one by one into the list and empties the queue.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/DrawList.h"

namespace Engine {

void DrawQueue::Flush(DrawList& list) {
    if (!std::ranges::is_sorted(entries, std::less(), &Entry::key))
        std::ranges::stable_sort(entries, std::less(), &Entry::key);
    for (const Entry& entry : entries) {
        Log::Guard([&] { entry.drawable->Draw(list); });
        // State set by one drawable must not reach the next.
        list.ResetState();
    }
    entries.clear();
}

} // namespace Engine

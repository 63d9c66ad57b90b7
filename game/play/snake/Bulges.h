#pragma once

#include <vector>

/// The swallowed meals that travel down a snake, as a scale for each segment counted from the head.
class Bulges {
public:
    void Start();
    bool empty() const { return queue.empty(); }

    /// Answers the scales for this step, and moves the bulges on. There are more scales than segments, so that a bulge
    /// can run off the tail.
    const std::vector<float>& Advance(int segmentCount);

private:
    void Raise(int slot);

    /// Where each bulge is, oldest first. A negative place counts the steps until it shows.
    std::vector<int> queue;
    std::vector<float> scales;
};

/*
 * Picks an element or a weighted index from a number drawn elsewhere, and throws when there is
 * nothing to pick.
 */
#include "framework/core/random/Draws.h"

#include <stdexcept>

namespace Tavrin::Draws {

int At(std::span<const int> nums, int index) {
    // The cast turns a negative index into a huge one, so one comparison covers both ends.
    if (size_t(index) >= nums.size()) throw std::out_of_range("There is nothing to choose from");
    return nums[index];
}

int WeightedIndex(std::span<const int> weight, int draw) {
    int chosen = -1;
    int64_t sum = 0;
    for (size_t i = 0; i < weight.size(); ++i) {
        if (weight[i] <= 0) continue;
        chosen = int(i);
        sum += weight[i];
        // Weights 2, 0, 3 give index 0 for draws 0 and 1, and index 2 for draws 2 to 4.
        if (sum > draw) break;
    }
    if (chosen < 0) throw std::out_of_range("No weight is above 0");
    return chosen;
}

} // namespace Tavrin::Draws

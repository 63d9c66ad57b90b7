#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace Engine {

class Font;

/// A text and the room that it has. A side of `box` that is zero, and `maxLines` at zero, set no limit.
struct TextRoom {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0;
    Vec2 box;
    int maxLines = 0;
    float lineSpacing = 1;
    bool shrink = true;

    bool operator==(const TextRoom&) const = default;
};

struct FittedText {
    std::vector<std::string> lines;
    float fontSize = 0;
    /// From one baseline to the next.
    float lineStep = 0;
    Vec2 extent;
};

/// Wraps at spaces, and a path too long for a line after its slashes, and shrinks until the lines fit. What is too long
/// even then is cut, and ends in an ellipsis.
FittedText FitText(const TextRoom& room);

} // namespace Engine

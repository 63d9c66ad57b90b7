#pragma once

#include <compare>
#include <vector>

#include "platform/render/Material.h"

namespace Engine {

class DrawList;

/// Anything that a camera can draw. Drawing must change nothing that the game can notice: most frames of a scripted
/// run are never drawn.
class Drawable {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Drawable() = default;
};

/// A place in the painter's order: the lesser is drawn first.
struct SortKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int renderQueue = Material::DEFAULT_RENDER_QUEUE;
    /// Minus the world z, so that what is farther is drawn first.
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What one camera is about to draw. Equal keys keep the order in which they were added.
class DrawQueue {
public:
    void Add(SortKey key, Drawable& drawable) { entries.push_back({key, &drawable}); }
    /// Draws everything in order, and empties the queue.
    void Flush(DrawList& list);

private:
    struct Entry {
        SortKey key;
        Drawable* drawable;
    };
    std::vector<Entry> entries;
};

} // namespace Engine

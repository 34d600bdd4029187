#pragma once

#include "base/math/rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brackwold {

class Drawable;
class DrawList;
class Node;

/// Gathers the drawables of a tree that are in sight, and paints them by layer, then order, then place in the tree.
class DrawQueue {
public:
    /// What the layers of each space can show.
    struct Sight {
        Rect World;
        Rect Canvas;
    };

    /// Takes everything active below the node, in place of what the queue held.
    void Gather(const Node& parent, const Sight& sight);

    void DrawWorldLayers(DrawList& list) const { Draw(list, false); }
    void DrawCanvasLayers(DrawList& list) const { Draw(list, true); }

private:
    struct Entry {
        /// Layer, order and arrival, from the highest bits down.
        std::uint64_t Key;
        Drawable* Item;
    };

    void Visit(const Node& node, const Sight& sight);
    /// Offers what the node shows and visits its children. Given an area, it joins theirs to it, or clears it when
    /// something there cannot keep one.
    void Walk(const Node& node, const Sight& sight, std::optional<Rect>* area);
    void Offer(Drawable& drawable, const Sight& sight);
    void Push(Drawable& drawable);
    void Draw(DrawList& list, bool inCanvasSpace) const;

    std::vector<Entry> _entries;
};

} // namespace brackwold

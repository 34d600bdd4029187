#pragma once

#include "base/math/rect.h"

#include <cstdint>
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
        const Node* Place;
    };
    struct Found;

    void Visit(const Node& node, const Sight& sight);
    /// Offers what the node shows and visits its children. Given a find, it adds what they can draw to it.
    void Walk(const Node& node, const Sight& sight, Found* found);
    /// Offers the node's own drawables. True when one of them paints the node's children itself.
    bool OfferOwn(const Node& node, const Sight& sight, Found* found);
    void Offer(Drawable& drawable, const Sight& sight);
    void Push(Drawable& drawable);
    void Draw(DrawList& list, bool inCanvasSpace) const;
    void Sort();

    std::vector<Entry> _entries;
    /// Kept from frame to frame, for the sort.
    std::vector<Entry> _sorted;
    /// Each pair of layer and order in the frame, with its count, and then the place of its first entry.
    struct Rank {
        std::uint64_t Value;
        std::size_t Count;
    };
    std::vector<Rank> _ranks;
};

} // namespace brackwold

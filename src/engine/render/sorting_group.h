#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/drawable.h"

namespace brackwold {

/// Keeps all that lies below its node together: those drawables are sorted among themselves, and the group takes one
/// place, by its own layer and order, among the rest. Its alpha fades them all.
class SortingGroup : public Drawable {
public:
    COMPONENT(SortingGroup);

    void Draw(DrawList& list, const Affine& transform) override;
    bool DrawsChildren() const final { return true; }

private:
    DrawQueue _members;
};

} // namespace brackwold

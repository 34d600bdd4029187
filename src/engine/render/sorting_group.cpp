#include "engine/render/sorting_group.h"

#include "engine/render/draw_list.h"

namespace brackwold {

void SortingGroup::Draw(DrawList& list, const Affine& /*transform*/) {
    const float outerOpacity = list.Opacity();
    list.SetOpacity(outerOpacity * Alpha());
    // Members stay in the group's space, whatever layer they name.
    _members.Gather(GetNode(), {list.VisibleArea(), list.VisibleArea()});
    _members.DrawWorldLayers(list);
    _members.DrawCanvasLayers(list);
    list.SetOpacity(outerOpacity);
}

} // namespace brackwold

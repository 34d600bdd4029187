/*
 * Turns trigger contacts into a stream of items: the item view is looked up from the touched
 * collider's node through its parents, and a collider without one is ignored.
 */
#include "game/run/player/views/player_pick_up_collider_view.h"

#include "engine/physics/collider.h"
#include "game/run/pickups/i_pick_up_item_view.h"

namespace brackwold {

void PlayerPickUpColliderView::SetPickUpRadius(float radius) {
    _pickUpCollider->SetRadius(radius);
}

void PlayerPickUpColliderView::OnTriggerEnter(Collider& other) {
    if (IPickUpItemView* item = other.GetNode().GetInParent<IPickUpItemView>())
        _onItemTouched.OnNext(item);
}

} // namespace brackwold

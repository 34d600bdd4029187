/*
 * Finds the counters by searching the node's children anew at each call, so no list has to be kept
 * current.
 */
#include "game/ui/resources/hud_resources_view.h"

#include "engine/scene/node.h"

namespace brackwold {

std::vector<HudResourceItemView*> HudResourcesView::Items() const {
    return GetNode().GetAllInChildren<HudResourceItemView>();
}

HudResourceItemView& HudResourcesView::Item(CurrencyType currency) const {
    for (HudResourceItemView* item : Items()) {
        // A shards counter has a Currency as well, Coins by default, and must not be returned as
        // the coins counter.
        if (item->Currency == currency && !item->HeroShards)
            return *item;
    }
    throw std::out_of_range(fmt::format("The resource bar does not show {}", currency));
}

} // namespace brackwold

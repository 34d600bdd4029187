/*
 * Lets other features fill a reward group knowing only its node. Show hands catalogue items to a
 * group presenter, which is created at the first request for that view and then reused, while
 * ShowTiles writes ready-made tiles straight into the view. Both replace the earlier tiles, and
 * both do nothing when the node has no RewardGroupView.
 */
#include "game/meta/rewards/tiles/rewards_group_filler.h"

#include "engine/scene/node.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"

namespace brackwold {

void RewardsGroupFiller::Show(Node& group, const ItemList& items, bool claimed, const std::string& header) {
    auto* view = group.Get<RewardGroupView>();
    if (!view)
        return;
    // A reference into the map: a new view gets a null entry, which the next lines fill in place.
    RewardsGroupPresenter*& presenter = _presenters[view];
    if (!presenter)
        presenter = &_groups.Create(*view);
    view->SetVisible(!items.empty());
    view->SetShowHeader(!header.empty());
    view->SetHeaderText(header);
    // Names the display type outright, because the overload that takes a bool would mark claimed
    // tiles with a check mark instead of greying them.
    presenter->SetupClaimableRewards(
        items, claimed ? ItemClaimedDisplayType::BlackAndWhite : ItemClaimedDisplayType::None, false);
}

void RewardsGroupFiller::ShowTiles(Node& group, const std::vector<RewardTile>& tiles) {
    auto* view = group.Get<RewardGroupView>();
    if (!view)
        return;
    // The header is left as it is, so one set by an earlier Show stays.
    view->Clear();
    for (const RewardTile& shown : tiles) {
        RewardItemView& tile = view->AddReward();
        tile.SetIcon(shown.Icon);
        tile.SetTitle(shown.Title);
        tile.SetTooltip(shown.Tooltip);
        tile.SetSubtitle(shown.Subtitle);
    }
    view->SetVisible(!tiles.empty());
}

} // namespace brackwold

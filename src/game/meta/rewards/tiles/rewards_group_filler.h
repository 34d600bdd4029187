#pragma once

#include "base/inject/inject.h"
#include "game/meta/rewards/tiles/i_rewards_group_filler.h"
#include "game/meta/rewards/tiles/rewards_group_presenter.h"

#include <map>

namespace brackwold {

/// One group presenter for each group that it was asked to fill, for the life of the scope.
class RewardsGroupFiller final : public IRewardsGroupFiller {
public:
    void Show(Node& group, const ItemList& items, bool claimed, const std::string& header) override;
    void ShowTiles(Node& group, const std::vector<RewardTile>& tiles) override;

private:
    IRewardsGroupPresenterFactory& _groups = Inject();
    std::map<RewardGroupView*, RewardsGroupPresenter*> _presenters;
};

} // namespace brackwold

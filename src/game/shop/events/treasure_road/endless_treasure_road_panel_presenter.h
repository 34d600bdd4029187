#pragma once

#include "base/lifetime/disposer.h"
#include "game/shop/events/road_panel_presenter_base.h"
#include "game/shop/events/treasure_road/endless_treasure_road_panel_view.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"

namespace brackwold {

class IPresentationRandom;
struct EndlessTreasureRoadConfig;

/// The treasure road's panel: a window of five tiers from the level on, only the top one claimable. Each claim slides
/// the window up, by a gift or an ad here or by a store purchase wherever it was delivered. It closes once its event
/// has ended or another is current.
class EndlessTreasureRoadPanelPresenter final
    : public RoadPanelPresenterBase<EndlessTreasureRoadPanelView, IEndlessTreasureRoadModel>,
      public IEndlessTreasureRoadPanelTrigger {
public:
    void ShowPanel() override { Open(); }

    void UpdateAll();
    void UpdateRewardsView();
    void OnPurchaseClicked(int purchaseIndex, const EndlessTreasureRoadRewardEntry& tier,
                           const std::vector<EndlessTreasureRewardDto>& shownRewards);

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    int ShownEventId() const override { return _shownEventId; }
    bool CanOpen() const override { return _model.IsActive().Value() && _model.CurrentEvent(); }

    const EndlessTreasureRoadConfig& _settings = Inject();
    IPresentationRandom& _random = Inject();
    /// Everything bound to the window on show; cleared at every rebuild.
    TransientDisposer _rewardViewDisposer{Lifetime()};
    int _shownEventId = -1;
    int _shownLevel = -1;
};

} // namespace brackwold

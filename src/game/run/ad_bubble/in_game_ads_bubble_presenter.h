#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/run/ad_bubble/i_in_game_ad_strategy.h"

namespace brackwold {

class GameplayHudView;
class IInGameAdBubbleModel;
class INoAdsModel;
class IPlayerHealthModel;
class IPowerUpSelectionModel;
class InGameAdBubbleView;

/// Puts each offer of the bubble model on screen, and hands the player's tap to it. With the automatic level-ups on,
/// nothing is shown and every offer is granted at once.
class InGameAdsBubblePresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Show(InGameAdsOptionSettings settings);
    void OnTap();

    INoAdsModel& _noAdsModel = Inject();
    IInGameAdBubbleModel& _gameAdBubbleModel = Inject();
    IPlayerHealthModel& _playerHealthModel = Inject();
    IPowerUpSelectionModel& _powerUpSelectionModel = Inject();
    GameplayHudView& _hud = Inject();
    InGameAdBubbleView& _view = Inject();
    IDisposer& _disposer = Inject();
    TransientDisposer _transientDisposer{_disposer};
};

} // namespace brackwold

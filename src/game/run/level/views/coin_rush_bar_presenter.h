#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class CoinRushBarView;
class GameplayHudView;
class ILevelModel;
class ILevelRewardModel;

/// In the bonus wave, puts the coin multiplier in the place of the experience bar.
class CoinRushBarPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void Show();
    void ShowMultiplier(float multiplier);

    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    Lazy<GameplayHudView> _hud;
    Lazy<CoinRushBarView> _view;
};

} // namespace brackwold

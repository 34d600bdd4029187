#pragma once

#include "base/inject/inject.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/run/game_mode.h"

namespace brackwold {

class IBreakableItemsPoolProvider;
class ILevelModel;
class IRandom;

/// Places the wheel's tokens on new background slices, in normal and hard runs, in normal waves, before the end of
/// the waves. Whether the wheel runs is read once, when the run begins: an event that starts or ends during a run
/// changes nothing until the next.
class LuckyWheelNormalBreakableItemSpawner final : public ILuckyWheelNormalBreakableItemSpawner {
public:
    BreakableItemView* Spawn(LevelBackgroundSliceView& slice) override;

private:
    ILevelModel& _levelModel = Inject();
    ILuckyWheelNormalModel& _luckyWheelModel = Inject();
    IBreakableItemsPoolProvider& _breakableItemsPoolProvider = Inject();
    IRandom& _random = Inject();
    const bool _isActive = _luckyWheelModel.IsActive().Value();
};

} // namespace brackwold

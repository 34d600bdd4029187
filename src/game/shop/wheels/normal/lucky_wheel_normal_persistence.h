#pragma once

#include "base/inject/inject.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"

namespace brackwold {

/// The normal wheel's section, read and written in place; the scheduler saves it.
class LuckyWheelNormalPersistence final
    : public LuckyWheelPersistenceBase<LuckyWheelNormalSavegame, ILuckyWheelNormalPersistence> {
public:
    LuckyWheelNormalPersistence() : LuckyWheelPersistenceBase(static_cast<LuckyWheelNormalSavegame&>(Inject())) {}

    /// The date part of the server's time: a rare token found today stops the next until tomorrow.
    void SetRareBreakableSpawnedToday(DateTimeOffset serverTime) override {
        _savegame.LastRareSpawnDate = DateOnly::FromDateTimeOffset(serverTime);
    }
    DateOnly LastRareSpawnDate() const override { return _savegame.LastRareSpawnDate; }
};

} // namespace brackwold

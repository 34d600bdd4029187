#pragma once

#include "base/inject/inject.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"

namespace brackwold {

/// The mega wheel's section, read and written in place.
class LuckyWheelMegaPersistence final
    : public LuckyWheelPersistenceBase<LuckyWheelMegaSavegame, ILuckyWheelMegaPersistence> {
public:
    LuckyWheelMegaPersistence() : LuckyWheelPersistenceBase(static_cast<LuckyWheelMegaSavegame&>(Inject())) {}
};

} // namespace brackwold

/*
 * Keeps a countdown and an active flag in step with an end time that is stored in the savegame.
 * Initialize and AddSeconds both finish in RunUntilFinish, which reads that end and starts the
 * timer if time is left. The timer's expiry switches the flag off again.
 */
#include "game/meta/energy/discounted_energy_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/energy/energy_savegame.h"
#include "game/meta/energy/i_energy_model.h"

#include <stdexcept>

namespace brackwold {

// Gives 86400 for _24h and 14400 for _4h. A value outside the enum, such as one cast from a
// number, throws.
std::int64_t ToSeconds(DiscountedEnergyType type) {
    constexpr std::int64_t Hour = 3600;
    switch (type) {
    case DiscountedEnergyType::_24h: return 24 * Hour;
    case DiscountedEnergyType::_4h: return 4 * Hour;
    }
    throw std::out_of_range(fmt::format("type: {}", type));
}

void DiscountedEnergyModel::Initialize() {
    _timer.OnExpire().Subscribe([this] { _isActive.Set(false); }).AddTo(_disposer);
    RunUntilFinish();
}

void DiscountedEnergyModel::AddSeconds(std::int64_t seconds) {
    _currencies.AddCurrency(_energy.MaxEnergy().Value(), CurrencyType::Energy, true);
    DateTimeOffset& finish = _savegame.DiscountedEnergyFinishUtc;
    // Time that is left is kept, and an end in the past counts as now: with 600 seconds left,
    // adding 3600 gives 4200, and after the end it gives 3600.
    finish = std::max(finish, _time.UtcNow()).AddSeconds(static_cast<double>(seconds));
    RunUntilFinish();
}

void DiscountedEnergyModel::RunUntilFinish() {
    const double seconds = (_savegame.DiscountedEnergyFinishUtc - _time.UtcNow()).TotalSeconds();
    if (seconds <= 0)
        return;
    _timer.StartFromNow(seconds);
    _isActive.Set(true);
}

} // namespace brackwold

#include "game/shop/battle_pass/battle_pass_model.h"

#include "base/time/i_clock.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {

namespace {

constexpr int PotAtSeasonStart = 250;

} // namespace

void BattlePassModel::Initialize() {
    _progress.Normal()
        .CurrentChapter()
        .Filter([this](int chapter) { return chapter >= _unlocks.BattlePassUnlockChapter; })
        .Subscribe([this] { _unlocked.Set(true); })
        .AddTo(_disposer);
    _months.OnReset().StartWith().Subscribe([this] { TryReset(); }).AddTo(_disposer);
}

const ReactiveProperty<bool>& BattlePassModel::IsActive() const {
    return _persistence.IsPremiumActive();
}

const ReactiveProperty<double>& BattlePassModel::SecondsLeftToReset() const {
    return _months.SecondsToReset();
}

void BattlePassModel::TryReset() {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    const DateTimeOffset local = _clock.ToLocal(now);
    const BattlePassId season{local.Year(), local.Month()};
    if (season > _persistence.BattlePassId() && _months.ShouldReset(_persistence.InProgressPassStartedDate())) {
        _currencies.GetDelayed(CurrencyType::BattlePoints).Update();
        _autoCollect.OnNext();
        _currencies.SetAmount(0, CurrencyType::BattlePoints);
        _currencies.SetAmount(PotAtSeasonStart, CurrencyType::BattlePointsPot);
        _persistence.Reset(season, now);
    }
    _seasonConfig.Set(&_config.GetCurrentSeason(_clock.ToLocal(_persistence.InProgressPassStartedDate()).Month()));
}

} // namespace brackwold

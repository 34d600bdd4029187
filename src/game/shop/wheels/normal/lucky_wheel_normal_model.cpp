/*
 * Works out the normal wheel's price for the day, the rolls for its tokens and whether the wheel
 * asks for attention. Settings are read from _current, the event held by the base, and the last
 * rare day from the persistence. Prices and rolls use _current without a check, so they need a
 * current event.
 */
#include "game/shop/wheels/normal/lucky_wheel_normal_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/random/i_random.h"
#include "game/app/stats/i_stat.h"
#include "game/run/player/i_player_stats_model.h"

#include <algorithm>

namespace brackwold {

LuckyWheelNormalSavegame LuckyWheelNormalSavegame::Create() {
    IRandom& random = Inject();
    LuckyWheelNormalSavegame savegame;
    savegame.Random = NewWheelGenerator(random);
    return savegame;
}

LuckyWheelNormalModel::LuckyWheelNormalModel()
    : LuckyWheelModelBase(static_cast<LuckyWheelNormalScheduleSource&>(Inject()), "LuckyWheelNormalScheduleConfig") {}

std::string LuckyWheelNormalModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetEventLuckyWheelPath(IsDebugBuild(), "Desktop");
}

int LuckyWheelNormalModel::PriceForNormalSpin() const {
    const std::vector<int>& prices = _current->SpinPrices;
    // With prices 1, 2, 5 the first spin of the day costs 1, the third 5, and so does every later
    // one. The list must hold at least one price, as size() - 1 is unsigned.
    return prices[std::min<std::size_t>(SpinsToday(), prices.size() - 1)];
}

double LuckyWheelNormalModel::SpawnChanceBonus() const {
    return _stats->Get(StatType::SeasonalBreakableSpawnChance).Current().Value();
}

bool LuckyWheelNormalModel::ShouldSpawnRare() {
    const DateOnly serverDay = DateOnly::FromDateTimeOffset(_serverTime.LastReceivedTime().Value());
    // The day is that of the last received server time, not of the device's clock. Once the saved
    // date equals it, rare tokens are not rolled for until the next server day.
    if (_persistence.LastRareSpawnDate() == serverDay)
        return false;
    const double chance = _current->RareSpawnChance;
    // The bonus scales the chance and is not added to it: 0.1 with a bonus of 0.5 gives 0.15. A
    // chance of 0 stays 0 whatever the bonus.
    return chance + chance * SpawnChanceBonus() > _random.NextDouble();
}

bool LuckyWheelNormalModel::ShouldSpawnNormal() {
    const double chance = _current->NormalSpawnChance;
    return chance + chance * SpawnChanceBonus() > _random.NextDouble();
}

void LuckyWheelNormalModel::ResetCurrencies() {
    _currencies.SetAmount(0, CurrencyType::EventLuckyWheelCurrencyNormal);
    _currencies.SetAmount(0, CurrencyType::EventLuckyWheelCurrencyRare);
}

bool LuckyWheelNormalModel::ComputeNotification() const {
    // Has to come first, because CanAffordNormalSpin() below reads the prices of the current
    // event.
    if (!_isActive.Value() || !HasEvent())
        return false;
    // One rare token is enough here, even when a spin costs more than one.
    return !_persistence.HasVisitedBubbleNotification(Id()) || CanAffordNormalSpin() || RareCurrency().Value() > 0;
}

std::vector<Observable<Unit>> LuckyWheelNormalModel::NotificationTriggers() const {
    return {NormalCurrency().AsUnit(), RareCurrency().AsUnit()};
}

} // namespace brackwold

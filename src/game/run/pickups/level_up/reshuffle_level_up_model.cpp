/*
 * Works out whether the next reshuffle is free, for an ad, for gems or not offered, and charges
 * the right counter when it is used. Changes of the counters, the gem balance or the selection's
 * permission go through Refresh(), which publishes price, affordability and type. Initialize() has
 * to run first, as it reads the chapter unlock and the extra count once.
 */
#include "game/run/pickups/level_up/reshuffle_level_up_model.h"

#include "game/app/logging/i_logger.h"
#include "game/app/stats/i_stat.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

void ReshuffleLevelUpModel::Initialize() {
    _isReshuffleUnlocked = _progress.Normal().CurrentChapter().Value() >= _config.ReshuffleChapterUnlock;
    _extraReshuffleCount = SaturatingCast<int>(_stats.Get(StatType::ExtraReshuffles).Value());
    _currencies.GetCurrency(CurrencyType::Gems).Subscribe([this] { Refresh(); }).AddTo(_disposer);
}

void ReshuffleLevelUpModel::UseReshuffle() {
    if (_reshuffleType.Value() == ReshuffleLevelUpType::Free)
        return;

    // The level-up's own reshuffle goes before the run's extras, which ResetReshufflesCount() does
    // not refill.
    if (_reshuffleCount > 0) {
        --_reshuffleCount;
    } else if (_extraReshuffleCount > 0) {
        --_extraReshuffleCount;
    } else {
        // The payment uses the price last published; the count raised afterwards makes the next
        // one dearer through the Refresh() below.
        PayReshuffleGems();
        ++_gemReshuffledCount;
    }
    Refresh();
}

void ReshuffleLevelUpModel::SetReshuffleAvailability(bool available) {
    _selectionDataAllowsReshuffle = available;
    Refresh();
}

void ReshuffleLevelUpModel::ResetReshufflesCount() {
    _reshuffleCount = DefaultReshuffleCountPerLevelUp;
    _gemReshuffledCount = 0;
    Refresh();
}

void ReshuffleLevelUpModel::Refresh() {
    const auto factor = static_cast<float>(_stats.Get(StatType::RunGemCostReduction).Value());
    // The factor multiplies the price, and fractions round up: with a base of 25, two paid
    // reshuffles and a factor of 0.5, it is 25 * 3 * 0.5 = 37.5, so 38.
    _reshuffleGemCost.Set(CeilToInt(static_cast<float>(_config.ReshuffleGemCost * (_gemReshuffledCount + 1)) * factor));
    // Must follow the price, because Payment() reads _reshuffleGemCost.
    _canAffordForGems.Set(_transactions.CanProcessPayment(Payment()));
    _reshuffleType.Set(GetReshuffleState());
}

ReshuffleLevelUpType ReshuffleLevelUpModel::GetReshuffleState() const {
    using enum ReshuffleLevelUpType;
    if (!_isReshuffleUnlocked)
        return NotAvailable;
    // Tested before the selection's permission, so a playground ignores that, but not the chapter
    // lock.
    if (IsPlayground(_level.GameMode()))
        return Free;
    if (!_selectionDataAllowsReshuffle)
        return NotAvailable;
    return _reshuffleCount + _extraReshuffleCount > 0 ? AvailableForAds : AvailableForGems;
}

void ReshuffleLevelUpModel::PayReshuffleGems() {
    if (const ItemDto payment = Payment(); _transactions.CanProcessPayment(payment)) {
        _transactions.Process(TransactionData::ReshuffleForGems(payment));
        // A run that comes back to before it makes the choice that it reshuffled again.
        _resume.Spent(payment);
    } else
        _logger.Error("Reshuffle for Gems, not enough gems");
}

ItemDto ReshuffleLevelUpModel::Payment() const {
    return _catalog.Currency(CurrencyType::Gems, _reshuffleGemCost.Value());
}

} // namespace brackwold

/*
 * Answers whether talents are unlocked, can be bought and can be reset, and carries out purchases
 * and resets. Initialize ties those answers to the level, the rolls, the currencies and the reset
 * flags, so they follow changes made elsewhere. Buy and ResetTalents change the stored levels
 * first and then process a transaction.
 */
#include "game/meta/talents/talents_model.h"

#include "base/log/log.h"
#include "base/reactive/combine.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/persistence/flags/i_flags_persistence.h"

namespace brackwold {

void TalentsModel::Initialize() {
    // The score flag is read as a plain value, so a change to it is noticed at the next chapter
    // change or scene start.
    Merge(_progress.Normal().CurrentChapter().AsUnit(), _scenes.OnSceneInitialized().AsUnit())
        .Subscribe([this] { TryUnlock(); })
        .AddTo(_disposer);

    // The level is unnamed because IsMaxLevel and Price read it themselves; it is listed so that a
    // new level triggers a fresh answer. At a price of 300, 299 coins are too few unless there is
    // a roll.
    const auto canBuy = [this](bool isUnlocked, int, int rolls, std::int64_t coins) {
        return isUnlocked && !IsMaxLevel() && (rolls > 0 || coins >= Price());
    };
    _canBuy
        .Follow(
            CombineLatest(canBuy, _isUnlocked, Level(), TalentRolls(), _currencies.GetCurrency(CurrencyType::Coins)))
        .AddTo(_disposer);

    // A pending legacy reset is enough by itself, even at level 0. Otherwise there must be a level
    // to reset, and either a free reset or enabled resets with enough gems.
    const auto canReset = [this](bool isLegacy, bool isFree, int level, std::int64_t gems) {
        return isLegacy ||
               (level > 0 && (isFree || (_persistence.ResetEnabled() && gems >= _config.ResetTalentsPrice)));
    };
    _canReset
        .Follow(CombineLatest(canReset, _persistence.LegacyReset(), _persistence.FreeReset(), Level(),
                              _currencies.GetCurrency(CurrencyType::Gems)))
        .AddTo(_disposer);
}

void TalentsModel::TryUnlock() {
    // Sets the flag but does not clear it, so an unlock holds for as long as this model lives.
    if (_flags.ChapterOneScoreBiggerThanZero() ||
        _progress.Normal().CurrentChapter().Value() >= _unlocks.TalentsUnlockChapter)
        _isUnlocked.Set(true);
}

const ReactiveProperty<int>& TalentsModel::Level() const {
    return _persistence.Level();
}

bool TalentsModel::IsMaxLevel() const {
    return Level().Value() >= _config.MaxTalentLevel;
}

std::int64_t TalentsModel::Price() const {
    // At a total of 4 this is the price of level 5. The highest total has no next level, hence 0.
    return IsMaxLevel() ? 0 : _config.GetNextUnlockPrice(Level().Value() + 1);
}

const ReactiveProperty<int>& TalentsModel::TalentRolls() const {
    return _persistence.TalentRolls();
}

ItemDto TalentsModel::GetUpgradePayment() const {
    return _catalog.Currency(CurrencyType::Coins, Price());
}

void TalentsModel::Buy(const TalentData& talent) {
    const ItemDto roll{_catalog.GetCustomItemTypeId(CustomItemType::TalentRolls), 1};
    // A roll is spent before coins. The payment is fixed before the level rises, or the price
    // would already be that of the following level.
    const ItemDto payment = TalentRolls().Value() > 0 ? roll : GetUpgradePayment();
    _persistence.Buy(talent);
    _transactions.Process(TransactionData::UpgradeTalent(payment));
}

void TalentsModel::LevelUp(const TalentData& talent) {
    if (!_persistence.IsMaxed(talent))
        _persistence.Buy(talent);
}

std::int64_t TalentsModel::RefundAmount() const {
    // Limited to the room below the currency cap: a refund of 500 with room for 200 gives 200.
    return std::min(_config.GetRefundAmount(Level().Value()),
                    ICurrenciesPersistence::MaxCurrencyAmount - _currencies.GetCurrency(CurrencyType::Coins).Value());
}

ItemDto TalentsModel::ResetPayment() const {
    return _catalog.Currency(CurrencyType::Gems, _config.ResetTalentsPrice);
}

void TalentsModel::ResetTalents() {
    const bool isFree = _persistence.FreeReset().Value();
    if (!isFree && !_transactions.CanProcessPayment(ResetPayment())) {
        LogError("Can't afford reset talents");
        return;
    }
    // The levels go first, as a transaction saves the game.
    const ItemDto refund = _catalog.Currency(CurrencyType::Coins, RefundAmount());
    _persistence.ResetTalents();
    // Cleared before the transaction, so that the save no longer holds the free reset that was
    // just used.
    _persistence.FreeReset().Set(false);
    _transactions.Process(
        isFree ? TransactionData::Receive(refund, TransactionSource::TalentsResetFree)
               : TransactionData::PayAndReceive(ResetPayment(), refund, TransactionSource::TalentsReset));
}

bool TalentsModel::IsTalentMaxed(const TalentData& talent) const {
    return _persistence.IsMaxed(talent);
}

} // namespace brackwold

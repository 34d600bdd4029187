/*
 * Runs the forge of one weapon: what the next level costs, what the button may do, and the payment
 * itself. The count of bought levels sets the unlock price, the price sets up the affordability
 * flags, and Evaluate turns these and the panel's selection into the button's behaviour.
 * ActivateStat then pays according to that behaviour and writes the chosen option into the
 * weapon's record. Levels count from 1, while the ladder and the price table are indexed from 0.
 */
#include "game/meta/weapon_smith/weapon_smith_item_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_weaponsmith_unlocked_provider.h"
#include "game/powerups/power_ups_config.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

void RequireForgeable(const WeaponData& data) {
    if (data.WeaponType == WeaponType::Evolution)
        throw std::logic_error("Model for evolution weapons is not supported");
}

} // namespace

WeaponSmithItemModel::WeaponSmithItemModel(const WeaponData& data)
    : _data(data),
      _weapon(_collection.GetWeapon(data.WeaponId)),
      _jokers(_currencies.GetCurrency(CurrencyType::SuperToken)) {
    // Checked before the first subscription, so a rejected weapon leaves no callback behind that
    // points to a dead model.
    RequireForgeable(data);
    const PowerUpRules::Price& swap = _powerUps.DefaultWeaponSmithChangeCost;
    _swapPrice = _catalog.Currency(swap.Currency, swap.Amount);
    // A swap price below 1 means that swapping is free, so there is no payment to watch and the
    // flag stays true.
    if (_swapPrice.Amount < 1) {
        _canAffordSwap.Set(true);
    } else {
        _swapPayable = _transactions.GetCanProcessPayment(_swapPrice, _disposer);
        _canAffordSwap.Follow(_swapPayable).AddTo(_disposer);
    }

    _weapon.WeaponsmithLevels()
        .ObserveCountChanged(true)
        .Subscribe([this] {
            const int bought = BoughtLevels();
            _isMaxLevel.Set(bought >= MaxLevel());
            // A full ladder has no next price. With five levels and four bought the price comes
            // from index 4; after the fifth purchase that last price simply stays.
            if (bought < MaxLevel())
                _currentUnlockPrice.Set(CreatePriceDTO(bought));
        })
        .AddTo(_disposer);
    _currentUnlockPrice.Subscribe([this](const ItemDto& price) { OnPriceChanged(price); }).AddTo(_disposer);
    _panel.SelectedStatIndex()
        .Subscribe([this](WeaponSmithSelection selection) { Evaluate(selection); })
        .AddTo(_disposer);
}

int WeaponSmithItemModel::MaxLevel() const {
    return static_cast<int>(_data.WeaponsmithUpgradeLevels.size());
}

int WeaponSmithItemModel::BoughtLevels() const {
    // A ladder that was made shorter keeps the record's extra levels; they count as its top.
    return std::min(_weapon.WeaponsmithLevels().Count(), MaxLevel());
}

// The argument is the number of levels already bought, which is also the index of the next one: 0
// gives the price of level 1. An index beyond the price table throws. The price is in the weapon's
// own tokens.
ItemDto WeaponSmithItemModel::CreatePriceDTO(int levels) const {
    return {_catalog.GetWeaponTokenId(_data.WeaponId).Id, _powerUps.WeaponSmithPricePerLevel.at(levels)};
}

IWeaponSmithItemModel::Options WeaponSmithItemModel::GetWeaponsmithUpgradeOption(int level) const {
    return _data.GetWeaponsmithUpgradeOption(level);
}

void WeaponSmithItemModel::OnPriceChanged(const ItemDto& price) {
    // Ends the flags and the subscription of the former price first; otherwise its callback would
    // go on writing the split for an outdated amount.
    _priceLifetime.Clear();
    if (price.Amount == 0 && price.Id == 0)
        return;
    _cardsPayable = _transactions.GetCanProcessPayment(price, _priceLifetime);
    _canAffordWithCards.Follow(_cardsPayable).AddTo(_priceLifetime);
    CombineLatestNonAlloc(_weapon.CardsAmount(), _jokers)
        .Subscribe([this, amount = price.Amount] {
            // Jokers fill only the gap that the cards leave. At a price of 10 with 7 cards the
            // split is 3 jokers and 7 cards; with 12 cards it is 0 and 10.
            _jokerPrice = std::max<std::int64_t>(0, amount - _weapon.CardsAmount().Value());
            _cardPrice = amount - _jokerPrice;
            // Set after both parts of the split, because a change of this flag can publish the
            // behaviour at once, and its listeners may read the two prices.
            _canAffordWithJokers.Set(_jokers.Value() >= _jokerPrice);
        })
        .AddTo(_priceLifetime);
}

void WeaponSmithItemModel::Evaluate(WeaponSmithSelection selection) {
    // Without this the previous selection's subscription would keep overwriting the behaviour
    // whenever the holdings change.
    _selectionLifetime.Clear();
    const int bought = BoughtLevels();
    // With two levels bought, levels 1 and 2 take this branch, level 3 is the one for sale, and
    // level 4 falls through to UnlockPreviousLevel.
    if (selection.Level >= 1 && selection.Level <= bought) {
        if (ActiveOption(selection.Level) == selection.Option) {
            _behaviour.SetAndForceNotify(WeaponSmithUpgradeButtonBehaviour::ActiveStat);
        } else if (_swapPrice.Amount > 0) {
            _canAffordSwap
                .Subscribe([this](bool canAfford) {
                    _behaviour.SetAndForceNotify(canAfford
                                                     ? WeaponSmithUpgradeButtonBehaviour::CanSwapWithCurrency
                                                     : WeaponSmithUpgradeButtonBehaviour::NotEnoughCurrencyToSwap);
                })
                .AddTo(_selectionLifetime);
        } else {
            _behaviour.SetAndForceNotify(WeaponSmithUpgradeButtonBehaviour::CanSwapFree);
        }
    } else if (selection.Level == bought + 1) {
        CombineLatestNonAlloc(_canAffordWithCards, _canAffordWithJokers)
            .Subscribe([this] {
                using enum WeaponSmithUpgradeButtonBehaviour;
                // Cards are tested first, so jokers are spent only when the cards alone do not
                // cover the price.
                _behaviour.SetAndForceNotify(_canAffordWithCards.Value()    ? CanUnlockWithCards
                                             : _canAffordWithJokers.Value() ? CanUnlockWithJoker
                                                                            : NotEnoughCurrencyToUnlock);
            })
            .AddTo(_selectionLifetime);
    } else {
        _behaviour.SetAndForceNotify(WeaponSmithUpgradeButtonBehaviour::UnlockPreviousLevel);
    }
}

// Swaps the option of a bought level or buys the next one. For a purchase the kind of payment
// comes from the published behaviour, which belongs to the panel's selection and not to the
// argument, so the panel must have the next level selected. Each payment is checked before it is
// processed, and a failed check throws with nothing charged.
void WeaponSmithItemModel::ActivateStat(WeaponSmithSelection selection) {
    using enum WeaponSmithUpgradeButtonBehaviour;
    const int bought = BoughtLevels();
    if (selection.Level >= 1 && selection.Level <= bought) {
        if (_swapPrice.Amount > 0) {
            if (!_transactions.CanProcessPayment(_swapPrice))
                throw std::logic_error("Not enough money");
            _transactions.Process(TransactionData::Pay(_swapPrice, TransactionSource::WeaponSmithSwap));
        }
        _weapon.SetWeaponsmithOption(selection.Level, selection.Option);
    } else if (selection.Level == bought + 1) {
        const ItemDto price = _currentUnlockPrice.Value();
        ItemList payment;
        // The joker payment is mixed: the jokers for the gap, and the weapon's tokens for the rest
        // of the price.
        if (_behaviour.Value() == CanUnlockWithJoker)
            payment = {_catalog.Currency(CurrencyType::SuperToken, _jokerPrice),
                       {price.Id, price.Amount - _jokerPrice}};
        else if (_behaviour.Value() == CanUnlockWithCards)
            payment = {price};
        else
            throw std::logic_error("Wrong action state when buying upgrade");
        if (!_transactions.CanProcessPayment(payment))
            throw std::logic_error("Not enough currency to buy upgrade");
        // The new level is handed to the transaction as its effect, whereas the swap above writes
        // its option after paying.
        _transactions.Process(
            TransactionData::Pay(payment, TransactionSource::WeaponSmithUpgrade).With([this, selection] {
                _weapon.SetWeaponsmithOption(selection.Level, selection.Option);
            }));
    } else {
        throw std::out_of_range("level: Previous level is not bought");
    }
    // A swap changes neither the level count nor the unlock price, so nothing else would turn the
    // button to ActiveStat.
    Evaluate(_panel.SelectedStatIndex().Value());
}

bool WeaponSmithItemModel::IsWeaponUnlocked() const {
    return _weapon.Unlocked().Value();
}

bool WeaponSmithItemModel::IsInUnlockedWeapons() const {
    return std::ranges::find(_unlocked.UnlockedWeapons(), _data.WeaponId) != _unlocked.UnlockedWeapons().end();
}

// One bought level keeps the forge open whatever the other conditions say. Before that, the weapon
// must be among the unlocked ones, and either the arena is open or the player holds a card of this
// weapon or a joker.
bool WeaponSmithItemModel::IsWeaponForgeUnlocked() const {
    const bool arenaUnlocked = _arena.IsUnlocked().Value();
    return (IsInUnlockedWeapons() && (arenaUnlocked || _weapon.CardsAmount().Value() > 0 || _jokers.Value() > 0)) ||
           _weapon.WeaponsmithLevels().Count() > 0;
}

bool WeaponSmithItemModel::IsWeaponEvolutionUnlocked() const {
    switch (_data.WeaponType) {
    case WeaponType::Normal: return true;
    case WeaponType::Hero: return IsInUnlockedWeapons();
    default: return false;
    }
}

// A Normal weapon needs no forge level for this. A Hero must be unlocked and have bought the first
// ladder level with an UnlockEvolution option, whichever option of that level is active.
bool WeaponSmithItemModel::IsWeaponEvolutionAvailable() const {
    if (_data.WeaponType == WeaponType::Normal)
        return true;
    if (!IsWeaponEvolutionUnlocked())
        return false;
    const auto& ladder = _data.WeaponsmithUpgradeLevels;
    const auto level = std::ranges::find_if(ladder, [](const WeaponsmithUpgradeLevel& options) {
        return std::ranges::any_of(options, [](const WeaponsmithUpgradeOption& option) {
            return option.UpgradeType == WeaponsmithUpgradeType::UnlockEvolution;
        });
    });
    // A Hero's ladder without such a level is an error in the tuning, so it throws instead of
    // reporting the evolution as unavailable.
    if (level == ladder.end())
        throw std::logic_error(fmt::format("Weapon {} has no level that unlocks its evolution", _data.WeaponId));
    // The iterator's distance is an index from 0: a match at index 2 is level 3, which asks for
    // three bought levels.
    return IsLevelBought(static_cast<int>(level - ladder.begin()) + 1);
}

} // namespace brackwold

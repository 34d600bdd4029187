/*
 * Runs a chest from its configured data and stored record. The constructor joins the ad claim, the
 * key balance and the gem balance, and from these SetClaimState decides how the next chest is
 * paid. Buy and BuyMore settle on a payment and BuyWithAd does without one; all of them let the
 * family draw the payout, send it through the transaction processor and hand what was granted to
 * the family's hook. Roll draws one result for the families and keeps the stored and the
 * observable pity counts in step.
 */
#pragma once

// The engine's definitions, for the three chest families' sources, each of which instantiates its own model.

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/gacha/abstract_gacha_model.h"
#include "game/ui/format/formatter.h"

#include <climits>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

namespace gacha_detail {

inline ICountdownTimer& MakeTimer(IDisposer& disposer) {
    ICountdownTimerFactory& timers = Inject();
    return timers.Create(TimeType::Real, disposer);
}

/// The percentage that a price takes off `full`, as the buttons show it: "-20%", or nothing below 1.
inline std::string DiscountText(std::int64_t price, std::int64_t full) {
    if (full <= 0)
        return {};
    // The cast drops the fraction: 750 against 1000 gives 25, while 995 against 1000 gives 0.5,
    // cut to 0, and so no text. A price above the full one comes out negative and shows nothing
    // either.
    const auto percent = static_cast<int>(100.0f - static_cast<float>(price) / static_cast<float>(full) * 100.0f);
    return percent >= 1 ? fmt::format("-{}%", percent) : std::string{};
}

} // namespace gacha_detail

// Members are set in the order of their declaration, not of this list. The timer needs the
// injected disposer, the pity count needs the data and the record, and the currencies need the
// catalog, so those must stay declared first.
template <typename Data, typename Interface>
AbstractGachaModel<Data, Interface>::AbstractGachaModel(const Data& data, IGachaPersistence& persistence)
    : _data(data),
      _persistence(persistence),
      _timer(gacha_detail::MakeTimer(_disposer)),
      _countSinceGoodClaimed(persistence.CountSinceGoodClaimed()),
      _countUntilPity(GetCountUntilPity()),
      _costCurrency(_itemCatalog.GetItem(data.Price.Id).Item.CurrencyType),
      _primaryCurrency(_itemCatalog.GetItem(data.PrimaryPayment.Id).Item.CurrencyType) {
    // Settles the ad claim before the subscription below starts to use it.
    SetupAds();
    // Without key payment the amount stays 0, below any positive key price, so SetClaimState and
    // the buttons pass over keys.
    if (_data.UsePrimaryCurrency)
        _primaryCurrencyAmount.Follow(_currenciesPersistence.GetCurrency(_primaryCurrency)).AddTo(_disposer);
    CombineLatestNonAlloc(_availableForAd, _primaryCurrencyAmount, _currenciesPersistence.GetCurrency(_costCurrency))
        .Subscribe([this] {
            SetClaimState(_availableForAd.Value(), _primaryCurrencyAmount.Value(),
                          _currenciesPersistence.GetCurrency(_costCurrency).Value());
        })
        .AddTo(_disposer);
}

template <typename Data, typename Interface>
const ReactiveProperty<double>& AbstractGachaModel<Data, Interface>::SecondsLeftToAd() const {
    return _timer.SecondsLeft();
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::SetupAds() {
    if (!_data.CanBeClaimedByAd) {
        _availableForAd.Set(false);
        return;
    }
    // The countdown's end makes the claim available without asking the clock again.
    _timer.OnExpire().Subscribe([this] { _availableForAd.Set(true); }).AddTo(_disposer);
    // Comes after the subscription above, so that an expiry cannot go unheard.
    StartAdTimer();
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::SetClaimState(bool canBuyForAd, std::int64_t keys, std::int64_t gems) {
    // Keys come first, then a due ad, then gems: with a price of 1 key, no keys and an ad due, the
    // claim is Ad however many gems there are.
    if (keys >= _data.PrimaryPayment.Amount) {
        _claimType.Set(GachaClaimType::PrimaryCurrency);
        _canBuy.Set(true);
    } else if (canBuyForAd) {
        _claimType.Set(GachaClaimType::Ad);
    } else {
        _claimType.Set(GachaClaimType::Gems);
        _canBuy.Set(gems >= Cost());
    }
    _costCurrencyAmount.Set(gems);
}

template <typename Data, typename Interface>
bool AbstractGachaModel<Data, Interface>::CanBeClaimedByAds() {
    // The moment itself counts as due: claimed at 08:00 with 4 hours between claims, the ad is
    // back at 12:00 sharp. The answer is also published, so asking can change the claim state.
    const bool available = _timeProvider.UtcNow() >= _persistence.LastAdClaimed().AddHours(_data.FrequencyInHours);
    _availableForAd.Set(available);
    return available;
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::StartAdTimer() {
    if (CanBeClaimedByAds()) {
        _timer.Cancel();
        return;
    }
    const DateTimeOffset next = _persistence.LastAdClaimed().AddHours(_data.FrequencyInHours);
    _timer.StartFromNow((next - _timeProvider.UtcNow()).TotalSeconds());
}

template <typename Data, typename Interface>
int AbstractGachaModel<Data, Interface>::GetCountUntilPity() const {
    // With 10 draws and 3 since the last good one, 7 are left.
    return _data.HasPityMechanic ? _data.FrequencyInDraws - _persistence.CountSinceGoodClaimed() : 0;
}

template <typename Data, typename Interface>
typename Data::Result AbstractGachaModel<Data, Interface>::Roll(IRandom*& random) {
    random = &_persistence.Random();
    // Drawn before the pity rule is looked at, so a forced result uses up the sequence just as an
    // ordinary one does.
    Result result = _data.GetRandomRarity(*random);
    if (!_data.HasPityMechanic)
        return result;
    const int count = _persistence.CountSinceGoodClaimed();
    // The first test keeps the addition from overflowing in a new chest's record.
    if (count == INT_MAX || count + 1 >= _data.FrequencyInDraws)
        result = _data.PityPayout;
    // The count restarts on the pity payout whether it was forced or drawn by luck. With
    // FrequencyInDraws at 10, a stored count of 9 makes this the tenth draw and forces it. At
    // INT_MAX the result is the pity payout, so count + 1 is not computed here either.
    _persistence.SetCountSinceGoodClaimed(result == _data.PityPayout ? 0 : count + 1);
    _countSinceGoodClaimed.Set(_persistence.CountSinceGoodClaimed());
    _countUntilPity.Set(GetCountUntilPity());
    return result;
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::Buy() {
    // Everything but a key claim pays the gem price, an ad claim included; the ad itself goes
    // through BuyWithAd.
    Buy(_claimType.Value() == GachaClaimType::PrimaryCurrency ? _data.PrimaryPayment : _data.Price, 1);
}

template <typename Data, typename Interface>
std::int64_t AbstractGachaModel<Data, Interface>::MultipleBuyAmountForPrimaryCurrency() const {
    const std::int64_t price = _data.PrimaryPayment.Amount;
    const std::int64_t affordable = price == 0 ? 0 : _primaryCurrencyAmount.Value() / price;
    // With 15 keys, a price of 2 and a batch of 10, the keys pay for 7 chests.
    return std::min<std::int64_t>(affordable, MultipleBuyAmount());
}

template <typename Data, typename Interface>
bool AbstractGachaModel<Data, Interface>::BuyMore(ItemDto& payment, bool multiple, bool buyForDiscountedGems) {
    // Filled in even when the answer is false, so the caller can tell what was asked for.
    payment = {};
    std::int64_t count = 1;
    if (_claimType.Value() == GachaClaimType::PrimaryCurrency) {
        if (multiple)
            count = MultipleBuyAmountForPrimaryCurrency();
        payment =
            count == 1 ? _data.PrimaryPayment : ItemDto{_data.PrimaryPayment.Id, count * _data.PrimaryPayment.Amount};
    } else {
        // A free ad pays for no batch and no extra chest: those are bought with gems, also while the ad is due.
        if (multiple)
            count = MultipleBuyAmount();
        // The discounted batch price is a total, while PriceMultiple is per chest and has to be
        // multiplied.
        if (buyForDiscountedGems)
            payment = multiple ? _data.DiscountedMultipleMorePrice : _data.DiscountedOneMorePrice;
        else
            payment = multiple ? _data.PriceMultiple * MultipleBuyAmount() : _data.Price;
    }
    if (!_transactionProcessor.CanProcessPayment(payment))
        return false;
    Buy(payment, static_cast<int>(count));
    return true;
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::Buy(const ItemDto& payment, int amount) {
    // Checked before the payout is drawn, because drawing moves the stored sequence on and a
    // refused purchase must leave it alone. BuyMore makes the same check first to return false
    // instead of throwing.
    if (!_transactionProcessor.CanProcessPayment(payment))
        throw std::logic_error("Trying to buy without currency");
    const ItemList payout = GenerateRandomPayout(amount);
    const ItemList granted =
        _transactionProcessor.Process(TransactionData::OpenGacha(payment, payout, EnumName(_data.Type)), true, true,
                                      CollapseCurrenciesAndTokensInPayout());
    OnBought(granted, amount);
}

template <typename Data, typename Interface>
void AbstractGachaModel<Data, Interface>::BuyWithAd() {
    // One chest for each ad that it waited for: an ad's reward heard twice, or a claim that comes before the ad is
    // due again, pays nothing.
    if (!_data.CanBeClaimedByAd || !CanBeClaimedByAds())
        return;
    // Stored before the payout, as StartAdTimer works from this time: it withdraws the
    // availability and counts down to the next claim.
    _persistence.SetLastAdClaimed(_timeProvider.UtcNow());
    StartAdTimer();
    const ItemList payout = GenerateRandomPayout(1);
    const ItemList granted = _transactionProcessor.Process(TransactionData::RewardedAd(payout, GetAdPlacement()), true,
                                                           true, CollapseCurrenciesAndTokensInPayout());
    OnBoughtWithAds(granted);
}

template <typename Data, typename Interface>
GachaModelOpenMoreButtonDto AbstractGachaModel<Data, Interface>::GenerateOpenMoreButtonDto(bool useDiscount) const {
    GachaModelOpenMoreButtonDto dto;
    const std::string label = Translate(OpenTerm());
    const std::string title = useDiscount ? ScriptLocalization::one_more() : label + " 1";
    const std::int64_t keyPrice = _data.PrimaryPayment.Amount;
    // The same comparison as in SetClaimState, so the buttons show the payment that BuyMore will
    // take. Discounts do not apply to keys, so no tag is set before returning.
    if (_primaryCurrencyAmount.Value() >= keyPrice) {
        dto.OpenOneButtonText =
            title + "\n" + Formatter::Currency(static_cast<double>(keyPrice), _primaryCurrency, true);
        const std::int64_t count = MultipleBuyAmountForPrimaryCurrency();
        dto.IsOpenMultipleEnabled = count > 1;
        dto.OpenMultipleButtonText =
            fmt::format("{} {}\n{}", label, count,
                        Formatter::Currency(static_cast<double>(keyPrice * count), _primaryCurrency, true));
        return dto;
    }
    const std::int64_t gems = _costCurrencyAmount.Value();
    const int batch = MultipleBuyAmount();
    const auto priced = [&](std::int64_t amount) {
        return Formatter::CanBuyWithCurrency(static_cast<double>(amount), _costCurrency, gems >= amount, true);
    };
    // The batch's tag gives what the price on its button takes off as many single chests: the discounted batch's
    // after a chest, else the batch's own per-chest price, which asks less of a discount.
    const std::int64_t multiplePrice =
        useDiscount ? _data.DiscountedMultipleMorePrice.Amount : _data.PriceMultiple.Amount * batch;
    // With a price of 100, a batch of 10 and 75 for each chest in it, 750 is set against 1000 and
    // the tag reads -25%.
    dto.DiscountMultipleText = gacha_detail::DiscountText(multiplePrice, _data.Price.Amount * batch);
    // Stays enabled without enough gems: the price text is told whether they suffice, and BuyMore
    // refuses the purchase.
    dto.IsOpenMultipleEnabled = true;
    if (useDiscount) {
        dto.OpenOneButtonText = title + "\n" + priced(_data.DiscountedOneMorePrice.Amount);
        dto.DiscountOneText = gacha_detail::DiscountText(_data.DiscountedOneMorePrice.Amount, _data.Price.Amount);
        dto.OpenMultipleButtonText =
            fmt::format("{} {}\n{}", label, batch, priced(_data.DiscountedMultipleMorePrice.Amount));
    } else {
        dto.OpenOneButtonText = title + "\n" + priced(_data.Price.Amount);
        dto.OpenMultipleButtonText = fmt::format("{} {}\n{}", label, batch, priced(_data.PriceMultiple.Amount * batch));
    }
    return dto;
}

} // namespace brackwold

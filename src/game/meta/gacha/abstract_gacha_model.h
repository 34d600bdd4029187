#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/services/ads/ad_placement.h"

namespace brackwold {

class ICountdownTimer;
class ICurrenciesPersistence;
class ITimeProvider;
class ITransactionProcessor;
class ItemCatalog;

/// The rules that every chest shares: which way the next one is paid, the ad claim that comes back every
/// `FrequencyInHours` with its countdown, the weighted roll with its pity counter, single and batch purchases, and the
/// texts of the buttons that open more. What a roll turns into and what follows a purchase is the family's.
///
/// Every draw advances the chest's stored sequence before the transaction is made; nothing here saves, as the
/// completed transaction does.
template <typename Data, typename Interface>
class AbstractGachaModel : public Interface {
public:
    using Result = typename Data::Result;

    AbstractGachaModel(const Data& data, IGachaPersistence& persistence);

    const Data& GetData() const override { return _data; }
    void Buy() override;

    const ReactiveProperty<bool>& CanBuy() const override { return _canBuy; }
    const ReactiveProperty<double>& SecondsLeftToAd() const override;
    const ReactiveProperty<std::int64_t>& PrimaryCurrencyAmount() const override { return _primaryCurrencyAmount; }
    const ReactiveProperty<std::int64_t>& CostCurrencyAmount() const override { return _costCurrencyAmount; }
    const ReactiveProperty<GachaClaimType>& ClaimType() const override { return _claimType; }
    const ReactiveProperty<bool>& AvailableForAd() const override { return _availableForAd; }
    const ReactiveProperty<int>& CountSinceGoodClaimed() const override { return _countSinceGoodClaimed; }
    const ReactiveProperty<int>& CountUntilPity() const override { return _countUntilPity; }
    CurrencyType CostCurrency() const override { return _costCurrency; }
    CurrencyType PrimaryCurrency() const override { return _primaryCurrency; }
    std::int64_t Cost() const override { return _data.Price.Amount; }
    bool BuyMore(ItemDto& payment, bool multiple, bool buyForDiscountedGems) override;
    void BuyWithAd() override;
    GachaModelOpenMoreButtonDto GenerateOpenMoreButtonDto(bool useDiscount) const override;
    ItemDto PrimaryCurrencyPrice() const override { return _data.PrimaryPayment; }

    /// How many chests a batch paid with keys holds: as many as the keys pay for, up to a whole batch.
    std::int64_t MultipleBuyAmountForPrimaryCurrency() const;

protected:
    virtual bool CollapseCurrenciesAndTokensInPayout() const = 0;
    virtual void OnBought(const ItemList& items, int amount) = 0;
    virtual void OnBoughtWithAds(const ItemList& items) = 0;
    virtual ItemList GenerateRandomPayout(int amount) = 0;
    /// Throws for a chest without an ad claim.
    virtual AdPlacement GetAdPlacement() const = 0;
    virtual int MultipleBuyAmount() const = 0;
    /// The term of the buttons' label.
    virtual std::string_view OpenTerm() const { return "open"; }

    /// One result, with the pity rule; `random` is the chest's sequence, for the draw's further choices.
    Result Roll(IRandom*& random);

    const ItemCatalog& _itemCatalog = Inject();

private:
    void SetupAds();
    void SetClaimState(bool canBuyForAd, std::int64_t keys, std::int64_t gems);
    bool CanBeClaimedByAds();
    void StartAdTimer();
    int GetCountUntilPity() const;
    void Buy(const ItemDto& payment, int amount);

    const Data& _data;
    IGachaPersistence& _persistence;
    ICurrenciesPersistence& _currenciesPersistence = Inject();
    ITransactionProcessor& _transactionProcessor = Inject();
    IDisposer& _disposer = Inject();
    ITimeProvider& _timeProvider = Inject();
    ICountdownTimer& _timer;
    ReactiveProperty<bool> _availableForAd{false};
    ReactiveProperty<bool> _canBuy{false};
    ReactiveProperty<GachaClaimType> _claimType{GachaClaimType::Gems};
    ReactiveProperty<std::int64_t> _primaryCurrencyAmount{0};
    ReactiveProperty<std::int64_t> _costCurrencyAmount{0};
    ReactiveProperty<int> _countSinceGoodClaimed;
    ReactiveProperty<int> _countUntilPity;
    CurrencyType _costCurrency;
    CurrencyType _primaryCurrency;
};

} // namespace brackwold

/*
 * Turns a catalogue entry into live properties. The constructor only keeps the definition and
 * looks for an end date; SetupInternal then builds each property from the purchase count, the
 * store and the unlock conditions. Until it has run, the getters return properties that follow
 * nothing.
 */
#include "game/shop/packages/iap_package_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/iap/i_iap_persistence.h"

#include <algorithm>

namespace brackwold {

IapPackageModel::IapPackageModel(const IapDefinitionData& definition) : _definition(definition) {
    const auto& conditions = definition.UnlockConditions();
    const auto endDate = std::ranges::find_if(
        conditions, [](const IapUnlockConditionData& condition) { return condition.Type() == IapUnlockType::EndDate; });
    // Points into the definition's own list, which must therefore stay unchanged while the model
    // lives.
    if (endDate != conditions.end())
        _endDateCondition = &*endDate;
}

// The order matters: availability combines the bought and unlocked properties, and visibility
// combines availability. Running after construction also lets the virtual calls reach the derived
// overrides.
void IapPackageModel::SetupInternal() {
    const int id = _definition.Id();
    _alreadyBought =
        IapPersistence.GetPurchasedAmount(id).Map([](int amount) { return amount > 0; }).ToProperty(Disposer);
    _unlockConditionReached = CreateUnlockConditionProperty();
    _priceString = IapServiceExtensions::CreateReactivePriceString(IapService, _definition.StoreId(), Disposer);
    // Repurchasing is asked about only when the offer is enabled and bought, the one case where
    // the answer counts. A bought, unlocked, enabled consumable stays available; a bought product
    // of another kind does not.
    _availableForPurchase =
        CombineLatest(
            [this](bool enabled, bool bought, bool unlocked) {
                // Asked each time: a timed offer's answer is its own.
                return GetAvailableForPurchase(enabled, bought, unlocked, enabled && bought && IsRepurchasable());
            },
            Enabled(), static_cast<const Observable<bool>&>(_alreadyBought),
            static_cast<const Observable<bool>&>(_unlockConditionReached))
            .ToProperty(Disposer);
    _visible = CombineLatest(&IapPackageModel::GetVisible, static_cast<const Observable<bool>&>(_availableForPurchase),
                             static_cast<const Observable<bool>&>(VisibleInShop))
                   .ToProperty(Disposer);
    _payouts = CreateReactivePayout(_definition.Payouts());
    _firstTimeBonusPayouts = CreateReactivePayout(_definition.FirstTimeBonus());
    // With a bonus authored, a count of 0 gives true and a count of 1 gives false.
    _hasFirstTimePurchaseBonus =
        IapPersistence.GetPurchasedAmount(id)
            .Map([hasBonus = _definition.HasFirstTimeBonus()](int amount) { return hasBonus && amount < 1; })
            .ToProperty(Disposer);
    Setup();
}

bool IapPackageModel::IsRepurchasable() const {
    return _definition.ProductType() == StoreProductKind::Consumable;
}

void IapPackageModel::InitiatePurchase() {
    IapService.InitiatePurchase(_definition.StoreId());
}

ReactiveProperty<ItemList> IapPackageModel::CreateReactivePayout(const ItemList& payout) {
    return ScalableRewardsCalculator.CreateReactivePayout(payout, ScalableMethod::Monetization, Disposer, true);
}

} // namespace brackwold

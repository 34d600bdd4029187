/*
 * Puts the saved purchase section behind observable properties for the shop's features. Single
 * values such as the no-ads flag and the euros spent are wrapped over their savegame fields when
 * the object is built, while amounts and purchase dates get a property per catalogue id, kept in
 * two maps. The trial's expiry and the last daily reward's date are plain fields of the section,
 * so writing them notifies nobody.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/iap/bubble_notification_persistence.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/iap_savegame.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace brackwold {

class IIapCatalogue;
class IServerTimeProvider;
class ITimeProvider;
struct FlagsSavegame;

/// The purchase records over the savegame's section. A property for an entry is made when it is first asked for,
/// and nothing is written until a value changes.
class IapPersistence final : public BubbleNotificationPersistence<int, IIapPersistence> {
public:
    IapPersistence();

    void AddPurchasedIap(const std::string& storeId, DateTimeOffset time) override;
    const ReactiveProperty<int>& GetPurchasedAmount(int iapId) override { return PurchasedAmount(iapId); }
    const ReactiveProperty<DateTimeOffset>& GetLastPurchaseDate(int iapId) override;
    const ReactiveProperty<bool>& NoAdsEnabled() const override { return _noAdsEnabled; }
    // The enum is written with its namespace because this method's name hides it inside the class.
    const ReactiveProperty<brackwold::NoAdsTrialState>& NoAdsTrialState() const override { return _noAdsTrialState; }
    DateTimeOffset NoAdsTrialExpiresAt() const override { return _savegame.NoAdsTrialExpiresAt; }
    ReactiveProperty<int>& EurValueSpent() override { return _eurValueSpent; }
    ReactiveProperty<int>& DailyRewardsCollected() override { return _dailyRewardsCollected; }
    DateTimeOffset LastDailyRewardCollectedUtc() const override { return _savegame.LastDailyRewardCollected; }
    // No property backs this date, so code that has to react to a collected reward needs an
    // observed value such as DailyRewardsCollected.
    void SetLastDailyRewardCollectedUtc(DateTimeOffset time) override { _savegame.LastDailyRewardCollected = time; }
    void EnableNoAds() override;
    void ClearNoAds() override;
    void AddNoAdsTrialToInbox() override { _noAdsTrialState.Set(NoAdsTrialState::AddedToInbox); }
    void EnableNoAdsTrial() override;
    // Moves the state alone: the stored expiry time stays as it was.
    void ClearNoAdsTrial() override { _noAdsTrialState.Set(NoAdsTrialState::Expired); }
    void AddDeliveredWebPurchase(const std::string& documentId, const std::string& value) override;
    bool WasTransactionGranted(const std::string& transactionId) const override;
    void AddGrantedTransaction(const std::string& transactionId) override;

    void SetNoAdsTrialExpiresAt(DateTimeOffset time) { _savegame.NoAdsTrialExpiresAt = time; }
    bool CanEnableNoAdsTrial() const;

private:
    /// The whole units of a web order's value text, or none for one that is refused.
    std::optional<int> WebOrderValue(std::string_view text) const;
    ReactiveProperty<int>& PurchasedAmount(int iapId);

    // Has to stay above the property wrappers: members are initialised in declaration order, and
    // the wrappers' initialisers use fields of this reference.
    IapSavegame& _savegame = Inject();
    const IIapCatalogue& _catalogue = Inject();
    FlagsSavegame& _flags = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITimeProvider& _time = Inject();
    ReactivePropertyWrapper<bool> _noAdsEnabled{_savegame.NoAdsEnabled};
    ReactivePropertyWrapper<brackwold::NoAdsTrialState> _noAdsTrialState{_savegame.NoAdsTrialState};
    ReactivePropertyWrapper<int> _dailyRewardsCollected{_savegame.DailyRewardsCollected};
    ReactivePropertyWrapper<int> _eurValueSpent{_savegame.EurValueSpent};
    // Callers are given references to these properties, so an entry must not be erased or replaced
    // while one may still be held.
    std::map<int, std::unique_ptr<ReactiveProperty<int>>> _purchasedIapIdToAmount;
    std::map<int, std::unique_ptr<ReactiveProperty<DateTimeOffset>>> _lastPurchaseDateByIapId;
};

} // namespace brackwold

/*
 * Holds the state and the extension points that real-money offers share. Purchase counts, unlock
 * conditions and the feature's own gate flow into availability, and availability together with the
 * shop flag flows into visibility. Derived models change the outcome by overriding Enabled,
 * IsRepurchasable or CreateReactivePayout, by setting VisibleInShop, or by adding work in Setup.
 * The protected dependencies are injected as members, so they are present before a derived
 * constructor's body runs.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/shop/catalogue/iap_definition_data.h"
#include "game/shop/packages/i_iap_package_model.h"

namespace brackwold {

class IAdventurePersistence;
class IArenaPersistence;
class IBossEventFeaturePersistence;
class IClock;
class IFlagsPersistence;
class IHeroFeatureModel;
class IIapCatalogue;
class IIapPersistence;
class IIapService;
class INoAdsModel;
class IProgressPersistence;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ITalentsModel;
class ITimeLimitedEventModel;
class ITimeLimitedOfferPersistence;
class ITimeProvider;
class IUserIapGroupInfoProvider;
class IWeaponSmithPersistence;
class ItemCatalog;
struct SavegameMetadata;

/// The base of every real-money offer's model: the entry made live. `SetupInternal` builds its properties once its
/// dependencies are there, and ends with the derived model's `Setup`; the shop's factory calls it.
class IapPackageModel : public virtual IIapPackageModel {
public:
    // Keeps a reference to the definition, which must outlive the model.
    explicit IapPackageModel(const IapDefinitionData& definition);

    // Call it before handing out the model: the getters return references to members that it
    // assigns.
    void SetupInternal();

    const IIapDefinitionData& Definition() const override { return _definition; }
    const ReactiveProperty<std::string>& PriceString() const override { return _priceString; }
    const ReactiveProperty<bool>& AlreadyBought() const override { return _alreadyBought; }
    const ReactiveProperty<bool>& UnlockConditionReached() const override { return _unlockConditionReached; }
    const ReactiveProperty<bool>& AvailableForPurchase() const override { return _availableForPurchase; }
    const ReactiveProperty<bool>& Visible() const override { return _visible; }
    /// A consumable can be bought again; anything else once.
    bool IsRepurchasable() const override;
    // The default gate is open. An override's property must exist before Setup runs, because
    // SetupInternal combines it into availability earlier than that.
    const ReactiveProperty<bool>& Enabled() const override { return AlwaysTrueProperty(); }
    void InitiatePurchase() override;
    int Priority() const override { return _definition.Priority(); }
    const ReactiveProperty<ItemList>& Payouts() const override { return _payouts; }
    /// Also an offer with an end date.
    bool IsTimeLimited() const override { return _definition.IsTimeLimited() || _endDateCondition; }
    bool HasBubble() const override { return _definition.HasBubble(); }
    std::string LocalizedName() const override { return _definition.LocalizedName(); }
    const ReactiveProperty<ItemList>& FirstTimeBonusPayouts() const override { return _firstTimeBonusPayouts; }
    const ReactiveProperty<bool>& HasFirstTimePurchaseBonus() const override { return _hasFirstTimePurchaseBonus; }
    const SpriteRef& BubbleIcon() const override { return _definition.BubbleIcon(); }
    // The base stores nothing and only signals. The subject is private, so an override that writes
    // its own state must still call this one for the listeners to hear of the purchase.
    void RecordPurchase() override { _purchaseRecorded.OnNext(); }
    Observable<Unit> OnPurchaseRecorded() const override { return _purchaseRecorded; }

protected:
    // The same object as Definition, but by its concrete type, for derived models.
    const IapDefinitionData& DefinitionData() const { return _definition; }

    // Runs last in SetupInternal, so the base's properties can be read and combined here.
    virtual void Setup() {}
    // Called for the normal payouts and again for the first-time bonus, both before Setup: an
    // override cannot rely on anything that Setup creates.
    virtual ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout);

    /// All of the entry's conditions, and the rules of what it grants, as one value that follows the game.
    ReactiveProperty<bool> CreateUnlockConditionProperty();

    // A pure rule without state. Enabled, unlocked and bought gives true only if repurchasable;
    // when not yet bought, that last flag makes no difference.
    static bool GetAvailableForPurchase(bool enabled, bool alreadyBought, bool unlocked, bool repurchasable) {
        return unlocked && enabled && (!alreadyBought || repurchasable);
    }
    static bool GetVisible(bool available, bool visibleInShop) { return available && visibleInShop; }

    /// The first end date among the conditions, or null.
    const IapUnlockConditionData* EndDateCondition() const { return _endDateCondition; }

    // The live properties are tied to this disposer, so they stop following their sources when it
    // is disposed.
    IDisposer& Disposer = Inject();
    IIapPersistence& IapPersistence = Inject();
    IProgressPersistence& ProgressPersistence = Inject();
    IScalableRewardsCalculator& ScalableRewardsCalculator = Inject();
    IIapService& IapService = Inject();
    ITimeProvider& TimeProvider = Inject();
    IServerTimeProvider& ServerTimeProvider = Inject();
    IClock& Clock = Inject();
    // Starts true. Setting it to false hides the offer from the shop but leaves
    // AvailableForPurchase as it was.
    ReactiveProperty<bool> VisibleInShop{true};

private:
    // Gives the stream of a single condition; CreateUnlockConditionProperty decides how it joins
    // the others.
    Observable<bool> ConditionStream(const IapUnlockConditionData& condition);
    Observable<bool> AnyBought(const std::vector<int>& ids, bool bought);
    // When `both` is set, the two `want` flags are ignored.
    Observable<bool> BoughtOrFinished(int iapId, bool wantBought, bool wantFinished, bool both);
    // `before` is the result of the conditions authored ahead of this one, which it can override.
    Observable<bool> RediscoverableCondition(const IapUnlockConditionData& condition, const Observable<bool>& before);
    Observable<bool> NotBoughtOnServerDay(int iapId);
    Observable<DateOnly> LocalDate() const;
    DateOnly LocalDayOf(DateTimeOffset time) const;

    const IapDefinitionData& _definition;
    // Also makes IsTimeLimited true, even if the definition itself is not marked as limited.
    const IapUnlockConditionData* _endDateCondition = nullptr;

    // The Lazy members are reached only from the conditions or payout rules that need them,
    // whereas the item catalogue is read for each payout.
    Lazy<ITimeLimitedOfferPersistence> _progressionOfferPersistence;
    Lazy<IArenaPersistence> _arenaPersistence;
    Lazy<IWeaponSmithPersistence> _weaponSmithPersistence;
    Lazy<IUserIapGroupInfoProvider> _userIapGroupInfoProvider;
    Lazy<ITimeLimitedEventModel> _timeLimitedEventModel;
    Lazy<IHeroFeatureModel> _heroFeatureModel;
    const ItemCatalog& _itemCatalog = Inject();
    const IIapCatalogue& _iapCatalogue = Inject();
    Lazy<INoAdsModel> _noAdsModel;
    Lazy<ITalentsModel> _talentsModel;
    Lazy<IAdventurePersistence> _adventurePersistence;
    Lazy<IBossEventFeaturePersistence> _bossEventFeaturePersistence;
    Lazy<IFlagsPersistence> _flagsPersistence;
    Lazy<SavegameMetadata> _savegameMetadata;

    // Assigned by SetupInternal, in an order where each property comes after those it is built
    // from.
    ReactiveProperty<std::string> _priceString;
    ReactiveProperty<bool> _alreadyBought;
    ReactiveProperty<bool> _unlockConditionReached;
    ReactiveProperty<bool> _availableForPurchase;
    ReactiveProperty<bool> _visible;
    ReactiveProperty<ItemList> _payouts;
    ReactiveProperty<ItemList> _firstTimeBonusPayouts;
    ReactiveProperty<bool> _hasFirstTimePurchaseBonus;
    Subject<Unit> _purchaseRecorded;
};

} // namespace brackwold

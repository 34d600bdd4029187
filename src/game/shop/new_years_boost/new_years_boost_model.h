/*
 * Keeps the state of the New Year's boost that the panel, the bubble row and the event code read.
 * The stored part, such as the purchase and the claims, is reached through the persistence; the
 * notification, unclaimed and active flags are members here and have no place in the save record.
 * Readers take const references to reactive properties and follow them, while changes go through
 * the few non-const methods.
 */
#pragma once

#include "base/frame/timing.h"
#include "base/inject/inject.h"
#include "base/time/date_time_offset.h"
#include "game/modes/events/i_event_state.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"

namespace brackwold {

class ICountdownTimer;
class IDisposer;
class ItemCatalog;
class IIapPackageModel;
class ILogger;
class INewYearsBoostPersistence;
class IProgressPersistence;
class IServerTimeProvider;
class IShopModel;
class ITransactionProcessor;
struct AreaConfig;
struct FeatureUnlockConfig;

/// Opens with the window of server time: it then picks normal mode while enough of its chapters lie ahead, else hard
/// mode, else none, and keeps that choice to the window's end. Below the boost's unlock chapter a main-screen scope
/// leaves it alone. A claim is one transaction of the boost's source whose consequence records the offset.
class NewYearsBoostModel final : public INewYearsBoostModel, public IEventState, public IInitializable {
public:
    NewYearsBoostModel();
    void Initialize() override;

    const ReactiveProperty<NewYearsBoostState>& State() const override;
    const ReactiveProperty<bool>& IsPurchased() const override;
    // Holds chapter offsets, not chapter numbers: claiming the reward of offset 5 is recorded as
    // 5, whatever the start was. Two rewards with one offset would share one entry.
    const ReactiveCollection<int>& NewYearsChapterRewardsClaimed() const override;
    const ReactiveProperty<bool>& IsInChapterRange() const override;
    // The base to which each reward's offset is added. With a start of 40, the reward of offset 5
    // belongs to chapter 45.
    const ReactiveProperty<int>& ChapterOffsetStart() const override;
    const ReactiveProperty<bool>& HasUnclaimedRewards() const override { return _hasUnclaimedRewards; }
    // The bubble row keeps the address of this property in its details, so it must be a member
    // that lasts, not a temporary.
    const ReactiveProperty<bool>& HasNotification() const override { return _hasNotification; }
    const ReactiveProperty<std::string>& PriceString() const override;
    const ReactiveProperty<double>& SecondsLeft() const override;
    const std::string& StoreId() const override;
    bool HasRewardBeenClaimed(const NewYearsBoostRewardData& reward) const override;
    bool IsRewardUnclaimedAndWithinChapterOffset(const NewYearsBoostRewardData& reward) const override;
    // A plain number without notification: nobody who follows the model's properties learns of
    // this change.
    void SetCurrentRewardClaimChapter(int chapter) override { _currentRewardClaimChapter = chapter; }
    // The panel calls this once IsPurchased reads true, and passes the entry of the config's
    // reward list itself.
    void Claim(const NewYearsBoostRewardData& reward) override;
    void VisitBubbleNotification() override;
    GameMode DetermineGameMode() const override;
    int HighestUnlockedChapter() const override;

    // The return type is qualified because inside the class the bare name means this method;
    // before the two colons in the body, lookup skips functions and finds the type.
    brackwold::EventId EventId() const override { return EventId::NewYearBoost; }
    // To the event code, unlocked means in the chapter range: both names give the same property,
    // so a change of one is a change of the other.
    const ReactiveProperty<bool>& IsUnlocked() const override { return IsInChapterRange(); }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    int UnlockChapter() const override;

private:
    bool IsInWindow(DateTimeOffset time) const;
    void AdjustState(bool inWindow, NewYearsBoostState state);
    void DetermineState(NewYearsBoostState state);
    void RecordClaim();
    void UpdateHasUnclaimedRewards();

    INewYearsBoostPersistence& _persistence = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    IProgressPersistence& _progress = Inject();
    const NewYearsBoostConfig& _config = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const AreaConfig& _areas = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IShopModel& _shop = Inject();
    IFactory<ICountdownTimer&, TimeType, IDisposer&>& _timers = Inject();
    // These two start null, unlike the injected references above, so nothing may dereference them
    // before they are assigned.
    IIapPackageModel* _newYearsBoostIap = nullptr;
    ICountdownTimer* _countdownTimer = nullptr;
    ReactiveProperty<bool> _hasUnclaimedRewards;
    ReactiveProperty<bool> _hasNotification;
    ReactiveProperty<bool> _isActive;
    int _currentRewardClaimChapter = 0;
};

} // namespace brackwold

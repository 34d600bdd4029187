/*
 * Declares the model that joins the overridable schedule, the saved draws and the server time into
 * one current event, and publishes its state as reactive flags. Callers read the flags and the
 * board, while the private methods keep them in step: an event is chosen first, then its activity
 * is set, then the claimed flag is derived from both.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"

#include <optional>

namespace brackwold {

class IDispatcher;
class IHeroFeatureModel;
class ILocalInboxPersistence;
class ILuckyDrawPersistence;
class IProgressPersistence;
class IPushNotificationScheduler;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ItemCatalog;

/// The draw's rules: the current event, whether it runs for this player, the weighted draw without replacement from
/// the saved generator, the prices, and the shown rewards with an owned hero's alternative. The chapter that chooses
/// payouts and the unlock is the one reached when the savegame scope began.
class LuckyDrawModel final : public OverrideableModelBase<LuckyDrawScheduleConfig>,
                             public ILuckyDrawModel,
                             public IEventState {
public:
    LuckyDrawModel();

    std::pair<std::optional<ItemDto>, int> GetNextDraw() override;
    void OnCollectedLuckyDraw(int draw) override;
    std::optional<ItemDto> LuckyDrawCost() const override;
    int LuckyDrawsDone() const override;
    // Without an event this is NoEventId, and the persistence calls that take Id() then use that
    // value as their key.
    int Id() const override { return _current ? _current->Id : NoEventId; }
    bool HasCollectedHeroFromLuckyDraw() const override;
    bool IsLuckyDrawCollected(int draw) const override;
    void SetCollectedHero() override;
    ItemList GetReplacedRewards() const override;
    bool ShouldShowPopup() const override;
    brackwold::HeroId HeroReward() const override;
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    void SetHasSeenLuckyDrawPanel() override;
    void VisitBubbleNotification() override;
    const ReactiveProperty<bool>& AllRewardsClaimed() const override { return _allRewardsClaimed; }
    // Points into _current, which a refresh overwrites or empties, so fetch it anew instead of
    // keeping the pointer.
    const LuckyDrawEventData* CurrentEvent() const override { return _current ? &*_current : nullptr; }

    brackwold::EventId EventId() const override { return EventId::LuckyDraw; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    int UnlockChapter() const override;

    // True below one day, so exactly 86400 seconds is not yet late. The limit is fixed here and
    // does not follow EndingSoonTimeInSeconds. Before the start SecondsLeft counts to the start,
    // so the answer concerns the end only once the event runs.
    bool IsLate() const { return SecondsLeft().Value() < 86400; }
    bool ChapterReached() const;

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;
    const char* EntryCacheKey() const override { return "Monetization.LuckyDraw"; }

    void UpdateLuckyDrawEvent(int id);
    bool TryStartNextLuckyDrawEvent();
    bool IsCurrentEventActive() const;
    void RefreshActivity();
    void UpdateAllRewardsClaimed();
    void UpdateNotification();
    void ClearLuckyDrawMessage();
    ItemDto Scaled(const ItemDto& payout) const;

    IServerTimeProvider& _serverTime = Inject();
    IProgressPersistence& _progress = Inject();
    ILuckyDrawPersistence& _persistence = Inject();
    const IScalableRewardsCalculator& _scaling = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    const ItemCatalog& _catalog = Inject();
    const LuckyDrawConfig& _config = Inject();
    ILocalInboxPersistence* _inbox = InjectOptional();
    IDispatcher& _dispatcher = Inject();
    IPushNotificationScheduler& _pushNotifications = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Must stay declared after _timers and _disposer: members are initialised in declaration
    // order, and the constructor creates the timer from those two.
    ICountdownTimer& _timer;
    // Holds the subscriptions made in InitializeEvents, which clears it first so that a repeated
    // set-up does not double them.
    TransientDisposer _transient{_disposer};
    Subject<Unit> _initialized;
    // A copy of the scheduled event, since a recurring one is put together at lookup with its own
    // id and dates.
    std::optional<LuckyDrawEventData> _current;
    /// Captured once: it chooses every payout tier and decides the chapter test.
    int _highestUnlockedChapter = 0;
    // Follows the current chapter as it changes, whereas _isActive depends on the captured one
    // through ChapterReached.
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<bool> _showNotification;
    ReactiveProperty<bool> _allRewardsClaimed;
};

} // namespace brackwold

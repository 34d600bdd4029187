/*
 * Decides whether the league event is running and exposes its state to the rest of the game.
 * Backend records, new server times and the chapter unlock all lead to UpdateEventState, which
 * compares the persisted dates with server time, sets IsActive and restarts the countdown. The
 * dates, flags and claimed count live in persistence; the properties followed in the constructor
 * are derived from it, from campaign progress and from the ticket balance.
 */
#include "game/modes/dungeon/time_limited_event_model.h"

#include "base/reactive/combine.h"
#include "base/time/version.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"

namespace brackwold {

TimeLimitedEventModel::TimeLimitedEventModel() : _unlockChapter(_unlocks.TimeLimitedEventsUnlockChapter) {
    // The number of claimed medals doubles as the tier's enum value, so the order of LeagueTier
    // must match the order of claiming.
    _currentTier.Follow(_persistence.RewardsClaimed().Map([](int claimed) { return static_cast<LeagueTier>(claimed); }))
        .AddTo(_disposer);
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map([this](int chapter) { return chapter >= _unlockChapter; }))
        .AddTo(_disposer);
    const auto tiers = static_cast<int>(_config.TierSettings().size());
    // With four tiers, three claimed gives false and four gives true. The tier count is read once,
    // at construction.
    _hasReachedMaxTier.Follow(_persistence.RewardsClaimed().Map([tiers](int claimed) { return claimed >= tiers; }))
        .AddTo(_disposer);
    // Gems do not count: without a ticket the hub orders the event as one that cannot be played.
    _isFinishedOrCantPlay
        .Follow(CombineLatest([](std::int64_t tickets, bool maxed) { return tickets < 1 || maxed; },
                              _currencies.GetCurrency(CurrencyType::DungeonEventTicket), _hasReachedMaxTier))
        .AddTo(_disposer);
}

void TimeLimitedEventModel::Initialize() {
    // Unlocking matters once, hence First: an event already in its time window can start without
    // waiting for the next server time.
    _isUnlocked.IfTrue().First().Subscribe([this] { UpdateEventState(); }).AddTo(_disposer);
    _backend.TimeLimitedEventDto()
        .Subscribe([this](const std::optional<TimeLimitedEventDto>& dto) {
            if (dto)
                OnDtoReceived(*dto);
        })
        .AddTo(_disposer);
    _serverTime.LastReceivedTime().Changes().Subscribe([this] { UpdateEventState(); }).AddTo(_disposer);
}

const ReactiveProperty<bool>& TimeLimitedEventModel::IsActive() const {
    return _persistence.IsActive();
}

const ReactiveProperty<int>& TimeLimitedEventModel::RewardsClaimed() const {
    return _persistence.RewardsClaimed();
}

int TimeLimitedEventModel::EventID() const {
    return _persistence.EventID().Value();
}

std::int64_t TimeLimitedEventModel::PlayTicketCost() const {
    return _config.OneLevelPaymentTicket().Amount;
}

std::int64_t TimeLimitedEventModel::PlayGemsCost() const {
    return _config.Price().GetPlayGemsCost(_persistence.TicketEventsBoughtWithGems().Value());
}

const ReactiveProperty<bool>& TimeLimitedEventModel::IsEnabled() const {
    return _persistence.IsEnabled();
}

const ReactiveProperty<int>& TimeLimitedEventModel::CurrentLeague() const {
    return _persistence.CurrentLeague();
}

DateTimeOffset TimeLimitedEventModel::StartDateUtc() const {
    return _persistence.StartDateUtc().Value();
}

DateTimeOffset TimeLimitedEventModel::EndDateUtc() const {
    return _persistence.EndDateUtc().Value();
}

DateTimeOffset TimeLimitedEventModel::Now() const {
    // The last time received from the server, not a running clock: between two receipts it stays
    // the same, and so does every check built on it.
    return _serverTime.LastReceivedTime().Value();
}

bool TimeLimitedEventModel::IsDtoValid(const TimeLimitedEventDto& dto) {
    // MinValue stands for a date that was not given; a record lacking either date is ignored
    // whole.
    return dto.EventStartDate != DateTimeOffset::MinValue() && dto.EventEndDate != DateTimeOffset::MinValue();
}

bool TimeLimitedEventModel::IsEventFinished() const {
    return Now() > _persistence.EndDateUtc().Value();
}

bool TimeLimitedEventModel::EventIsActive() const {
    // The start belongs to the event and the end does not: from 10:00 to 12:00, it is active at
    // 10:00 and no longer at 12:00.
    return _persistence.StartDateUtc().Value() <= Now() && Now() < _persistence.EndDateUtc().Value();
}

bool TimeLimitedEventModel::StartDateIsFuture() const {
    return _persistence.StartDateUtc().Value() > Now();
}

void TimeLimitedEventModel::OnDtoReceived(const TimeLimitedEventDto& dto) {
    if (!IsDtoValid(dto))
        return;
    // A record for newer apps, or one whose minimum does not read as a version, is not for this one.
    const std::optional<Version> minimum = Version::TryParse(dto.MinVersion);
    if (!minimum || *minimum > _environment.ClientVersion())
        return;
    _persistence.IsEnabled().Set(dto.IsEnabled);
    if (!dto.IsEnabled)
        return;
    _persistence.IsActiveOnServer().Set(dto.IsActive);
    // The start date identifies the event. The same start with another end only moves the end; a
    // different start means a new event.
    if (dto.EventStartDate == _persistence.StartDateUtc().Value()) {
        if (dto.EventEndDate != _persistence.EndDateUtc().Value())
            _persistence.UpdateEndTime(dto.EventEndDate);
    } else {
        // Must come before SetupEvent, so that listeners collect while persistence still describes
        // the old event. The signal goes out here even if that event was already inactive.
        AutoCollectRewards();
        _persistence.SetupEvent(dto.EventStartDate, dto.EventEndDate);
    }
    UpdateEventState();
}

void TimeLimitedEventModel::UpdateEventState() {
    // Every path starts without a countdown, so those that set none, such as a disabled or
    // finished event, leave none running.
    _countdown.Cancel();
    const DateTimeOffset now = Now();
    // Checked before the enabled flag, so that a finished event pays out even after being
    // disabled. IsActive guards against repeats, since AutoCollectRewards turns it off.
    if (IsEventFinished() && _persistence.IsActive().Value())
        AutoCollectRewards();
    if (!_persistence.IsEnabled().Value()) {
        _persistence.IsActive().Set(false);
        return;
    }
    if (_isUnlocked.Value() && EventIsActive() && _persistence.IsActiveOnServer().Value()) {
        // Set before IsActive, so that whoever reacts to the activation finds the countdown to the
        // end already running.
        _countdown.StartFromNow((_persistence.EndDateUtc().Value() - now).TotalSeconds());
        _persistence.IsActive().Set(true);
        return;
    }
    _persistence.IsActive().Set(false);
    // Before the start, the same countdown runs towards the start instead. An event in its window
    // but locked or inactive on the server gets none.
    if (StartDateIsFuture())
        _countdown.StartFromNow((_persistence.StartDateUtc().Value() - now).TotalSeconds());
}

void TimeLimitedEventModel::AutoCollectRewards() {
    // Signalled before IsActive turns false, so that a listener called directly still sees the
    // state the event had.
    _autoCollect.OnNext();
    _persistence.IsActive().Set(false);
}

} // namespace brackwold

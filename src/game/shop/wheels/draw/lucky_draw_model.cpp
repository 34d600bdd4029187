/*
 * Runs a board of weighted prizes on which an entry leaves the pool once drawn. The schedule
 * lookups turn an id or a time into an event; RefreshActivity makes it the current one, and the
 * rest works on that copy and on the draws saved under its id. GetNextDraw only picks: the draw
 * counts once OnCollectedLuckyDraw records the returned index.
 */
#include "game/shop/wheels/draw/lucky_draw_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/random/i_random.h"
#include "base/reactive/combine.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/app/time/i_dispatcher.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/inbox/local/local_message_data.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/wheels/draw/lucky_draw_persistence.h"

#include <algorithm>
#include <climits>

namespace brackwold {

const ItemDto& LuckyDrawEntry::GetPayoutForChapter(int chapter) const {
    // Walking backwards finds the highest reached tier only if the tiers are listed by rising
    // chapter. With tiers for chapters 0, 5 and 10, chapter 7 passes over 10 and takes 5. At least
    // one tier must exist for the fallback.
    for (auto tier = PayoutsByChapter.rbegin(); tier != PayoutsByChapter.rend(); ++tier)
        if (tier->RequiredChapter <= chapter)
            return tier->Payout;
    return PayoutsByChapter.front().Payout;
}

const ItemDto& LuckyDrawEventData::CostForDraw(int drawNumber) const {
    // The number counts the draws already made, so 0 gives the first price; with three payments, 5
    // is clamped to index 2.
    return Payments[std::min<std::size_t>(drawNumber, Payments.size() - 1)];
}

std::optional<LuckyDrawEventData> LuckyDrawScheduleConfig::TryGetLuckyDrawEventData(int id) const {
    if (Recurrence) {
        const auto occurrence = RecurringEventById(*Recurrence, id);
        if (!occurrence || ScheduledEvents.empty())
            return std::nullopt;
        // Periods cycle through the boards: with three of them, period 7 takes board 1. The id and
        // dates listed with the board are overwritten, so they have no effect under a recurrence.
        LuckyDrawEventData event =
            ScheduledEvents[static_cast<std::size_t>(occurrence->Period) % ScheduledEvents.size()];
        event.Id = occurrence->Id;
        event.StartDateTicks = occurrence->Start.UtcTicks();
        event.EndDateTicks = occurrence->End.UtcTicks();
        return event;
    }
    const auto found = std::ranges::find(ScheduledEvents, id, &LuckyDrawEventData::Id);
    return found == ScheduledEvents.end() ? std::nullopt : std::optional(*found);
}

std::optional<LuckyDrawEventData> LuckyDrawScheduleConfig::TryGetLuckyDrawEventData(DateTimeOffset now) const {
    if (Recurrence)
        return ScheduledEvents.empty() ? std::nullopt
                                       : TryGetLuckyDrawEventData(NextRecurringEvent(*Recurrence, now).Id);
    const LuckyDrawEventData* best = nullptr;
    // An event that ends exactly now is already out, and of two with the same start the one listed
    // first wins.
    for (const LuckyDrawEventData& event : ScheduledEvents)
        if (event.EndTime() > now && (!best || event.StartTime() < best->StartTime()))
            best = &event;
    return best ? std::optional(*best) : std::nullopt;
}

LuckyDrawSavegame LuckyDrawSavegame::Create() {
    IRandom& random = Inject();
    LuckyDrawSavegame savegame;
    // With the default seed of 0, new savegames would all begin with the same generator state.
    savegame.Random = brackwold::Random(random.Next(INT_MIN, INT_MAX));
    return savegame;
}

LuckyDrawModel::LuckyDrawModel()
    : OverrideableModelBase(static_cast<LuckyDrawScheduleSource&>(Inject()), "LuckyDrawScheduleConfig"),
      _timer(_timers.Create(TimeType::Real, _disposer)),
      _highestUnlockedChapter(_progress.GetHighestUnlockedChapter(GameMode::Normal)) {
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(chapter >= _config.MinChapter); })
        .AddTo(_disposer);
}

std::string LuckyDrawModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetLuckyDrawPath(IsDebugBuild(), "Desktop");
}

const ReactiveProperty<double>& LuckyDrawModel::SecondsLeft() const {
    return _timer.SecondsLeft();
}

int LuckyDrawModel::UnlockChapter() const {
    return _config.MinChapter;
}

bool LuckyDrawModel::ChapterReached() const {
    return _highestUnlockedChapter >= _config.MinChapter;
}

void LuckyDrawModel::InitializeFeature() {
    // The player is back: the warning of the draw's last day is planned again, if still due, when they next leave.
    _pushNotifications.Cancel(PushNotificationType::LuckyDrawExpiresIn24Hours);
    // A subject keeps nothing for late subscribers, so this must be in place before
    // InitializeEvents fires _initialized, or that refresh is lost.
    Merge(_serverTime.LastReceivedTime().AsUnit().Skip(1), _dispatcher.OnApplicationPauseExit(), OnConfigOverride(),
          static_cast<const Observable<Unit>&>(_initialized))
        .Subscribe([this] { RefreshActivity(); })
        .AddTo(_disposer);
}

void LuckyDrawModel::RefreshActivity() {
    // This comes first because it may replace _current and switch _isActive off; the claimed flag
    // reads both, so it comes last.
    const bool running = TryStartNextLuckyDrawEvent();
    _isActive.Set(running && ChapterReached());
    UpdateAllRewardsClaimed();
}

void LuckyDrawModel::InitializeEvents() {
    _transient.Clear();
    // A saved event that the schedule still knows is restored even if it is over; the refresh set
    // off by _initialized then looks up the event for the present time.
    if (Config().TryGetLuckyDrawEventData(_persistence.LuckyDrawEventId().Value()))
        UpdateLuckyDrawEvent(_persistence.LuckyDrawEventId().Value());
    else
        TryStartNextLuckyDrawEvent();
    _initialized.OnNext();
    Merge(_persistence.VisitedBubbleNotifications().ObserveAdd().AsUnit(), _isActive.AsUnit())
        .Subscribe([this] { UpdateNotification(); })
        .AddTo(_transient);
    _isActive
        .Subscribe([this](bool active) {
            if (!active)
                ClearLuckyDrawMessage();
        })
        .AddTo(_transient);
    UpdateAllRewardsClaimed();
}

void LuckyDrawModel::UpdateLuckyDrawEvent(int id) {
    // Passing through false lets listeners see one event end before the next begins;
    // RefreshActivity raises the flag again if the new one is running.
    if (id != _persistence.LuckyDrawEventId().Value())
        _isActive.Set(false);
    _persistence.LuckyDrawEventId().Set(id);
    const std::optional<LuckyDrawEventData> event = Config().TryGetLuckyDrawEventData(id);
    // TryStartNextLuckyDrawEvent relies on this branch to clear everything: it passes NoEventId,
    // which must match no scheduled event.
    if (!event) {
        _current.reset();
        _persistence.LuckyDrawEventId().Set(NoEventId);
        _timer.Cancel();
        return;
    }
    _current = event;
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    // The timer runs to the start before the event and to the end after that. For an event from
    // 10:00 to 18:00, both 09:00 and 17:00 give 3600 seconds.
    _timer.StartFromNow(((now < event->StartTime() ? event->StartTime() : event->EndTime()) - now).TotalSeconds());
}

bool LuckyDrawModel::TryStartNextLuckyDrawEvent() {
    if (const auto event = Config().TryGetLuckyDrawEventData(_serverTime.LastReceivedTime().Value())) {
        // The event found may still lie ahead. It becomes current all the same, so that its
        // countdown runs, but the result stays false until it starts.
        UpdateLuckyDrawEvent(event->Id);
        return IsCurrentEventActive();
    }
    UpdateLuckyDrawEvent(NoEventId);
    return false;
}

bool LuckyDrawModel::IsCurrentEventActive() const {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    return _current && _current->StartTime() <= now && now <= _current->EndTime();
}

// Recomputed at every activity change and event set-up too, so that a restart or a new event does not carry an old
// board's state.
void LuckyDrawModel::UpdateAllRewardsClaimed() {
    // Eight entries need eight saved draws. Without activity the flag is false, even if the whole
    // board is drawn.
    _allRewardsClaimed.Set(_isActive.Value() && _current &&
                           _persistence.LuckyDrawAmount(Id()) >= static_cast<int>(_current->Rewards.size()));
}

void LuckyDrawModel::UpdateNotification() {
    _showNotification.Set(_current && !_persistence.HasVisitedBubbleNotification(Id()));
}

void LuckyDrawModel::ClearLuckyDrawMessage() {
    if (!_inbox)
        return;
    // Removes the first matching message and leaves at once, as the removal changes the list being
    // walked.
    for (const LocalMessage& message : _inbox->Messages()) {
        if (message->CtaType == CtaType::LuckyDraw) {
            // A copy of our own: the list drops its share as it removes the message.
            const LocalMessage kept = message; // NOLINT(performance-unnecessary-copy-initialization)
            _inbox->RemoveMessage(kept);
            return;
        }
    }
}

// The payout returned is the plain tier, neither scaled nor swapped for the hero's alternative;
// GetReplacedRewards gives that form at the same index.
std::pair<std::optional<ItemDto>, int> LuckyDrawModel::GetNextDraw() {
    if (!_current)
        return {std::nullopt, 0};
    // Both passes must use the same weights and skip the same entries, or the number drawn would
    // not fit the sum.
    const bool first = LuckyDrawsDone() == 0;
    int total = 0;
    for (std::size_t index = 0; index < _current->Rewards.size(); ++index)
        if (!IsLuckyDrawCollected(static_cast<int>(index)))
            total += _current->Rewards[index].GetWeight(first);
    int drawn = _persistence.Random().Next(0, total);
    for (std::size_t index = 0; index < _current->Rewards.size(); ++index) {
        if (IsLuckyDrawCollected(static_cast<int>(index)))
            continue;
        const LuckyDrawEntry& entry = _current->Rewards[index];
        // Say the weights are 5, 3 and 2 and the second entry is gone, so the total is 7. A 5 is
        // not below 5 and drops to 0, which is below 2, so index 2 is picked. An entry of weight 0
        // cannot be picked.
        if (drawn < entry.GetWeight(first))
            return {entry.GetPayoutForChapter(_highestUnlockedChapter), static_cast<int>(index)};
        drawn -= entry.GetWeight(first);
    }
    // No undrawn entry took the number, as on an exhausted board. The 0 is no board index here, so
    // callers must test the payout first.
    return {std::nullopt, 0};
}

void LuckyDrawModel::OnCollectedLuckyDraw(int draw) {
    _persistence.SetLuckyDrawCollected(Id(), draw);
    UpdateAllRewardsClaimed();
}

std::optional<ItemDto> LuckyDrawModel::LuckyDrawCost() const {
    if (!_current)
        return std::nullopt;
    return _current->CostForDraw(LuckyDrawsDone());
}

int LuckyDrawModel::LuckyDrawsDone() const {
    return _persistence.LuckyDrawAmount(Id());
}

bool LuckyDrawModel::HasCollectedHeroFromLuckyDraw() const {
    return _persistence.HasCollectedLuckyDrawViaHero(Id());
}

bool LuckyDrawModel::IsLuckyDrawCollected(int draw) const {
    return _persistence.IsLuckyDrawCollected(Id(), draw);
}

void LuckyDrawModel::SetCollectedHero() {
    _persistence.SetHasCollectedLuckyDrawViaHero(Id());
}

ItemDto LuckyDrawModel::Scaled(const ItemDto& payout) const {
    return _scaling.ReplaceDTOs(payout, ScalableMethod::Monetization, true);
}

ItemList LuckyDrawModel::GetReplacedRewards() const {
    ItemList rewards;
    if (!_current)
        return rewards;
    for (const LuckyDrawEntry& entry : _current->Rewards) {
        const ItemDto scaled = Scaled(entry.GetPayoutForChapter(_highestUnlockedChapter));
        const Item& item = _catalog.GetItem(scaled.Id).Item;
        // The alternative replaces a hero unlocked by other means. A hero won in this event stays
        // on the board, so the entry does not change after the win.
        if (item.ItemType == ItemType::Heroes && _heroes.GetHero(item.HeroId).IsUnlocked().Value() &&
            !HasCollectedHeroFromLuckyDraw())
            rewards.push_back(Scaled(_current->AlternativeHeroReward.GetPayoutForChapter(_highestUnlockedChapter)));
        else
            rewards.push_back(scaled);
    }
    return rewards;
}

bool LuckyDrawModel::ShouldShowPopup() const {
    if (!_isActive.Value() || _allRewardsClaimed.Value())
        return false;
    // The popup can fall due twice in an event: until the panel is first seen, and again on the
    // last day.
    if (!_persistence.HasSeenPanel(Id()))
        return true;
    return IsLate() && !_persistence.HasSeenPanelLate(Id());
}

HeroId LuckyDrawModel::HeroReward() const {
    if (_current)
        for (const LuckyDrawEntry& entry : _current->Rewards) {
            const Item& item = _catalog.GetItem(Scaled(entry.GetPayoutForChapter(_highestUnlockedChapter)).Id).Item;
            if (item.ItemType == ItemType::Heroes)
                return item.HeroId;
        }
    // Also the answer without an event or without a hero on the board, so Knight alone does not
    // prove that a hero can be won.
    return HeroId::Knight;
}

void LuckyDrawModel::SetHasSeenLuckyDrawPanel() {
    _persistence.SetHasSeenPanel(Id());
    // A first visit on the last day sets both marks, so ShouldShowPopup does not ask a second
    // time.
    if (IsLate())
        _persistence.SetSeenPanelLate(Id());
}

void LuckyDrawModel::VisitBubbleNotification() {
    // The flag is not updated here, because InitializeEvents subscribes to additions to the
    // visited list and recomputes it.
    _persistence.AddVisitedBubbleNotification(Id());
}

} // namespace brackwold

/*
 * Runs the boost from the opening of its window to the claim of its rewards. Server time and the
 * stored state drive AdjustState, which starts the countdown and either ends the boost or lets
 * DetermineState pick a mode and a starting chapter. Progress in that mode then decides which
 * rewards can be claimed. Claim pays through a transaction whose consequence, RecordClaim, stores
 * the claim. The state, start, purchase and claims live in the persistence; the model itself holds
 * the countdown, the derived flags and the claim in progress.
 */
#include "game/shop/new_years_boost/new_years_boost_model.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/new_years_boost/i_new_years_boost_persistence.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

NewYearsBoostModel::NewYearsBoostModel() {
    // Only the first offer of this type is used. Its price, store id and unlock condition are read
    // through this pointer later, so a catalogue without one is refused here.
    if (const IShopModel::Models* offers = _shop.OffersByType().Find(IapType::NewYearsBoost);
        offers && !offers->empty())
        _newYearsBoostIap = offers->front();
    if (!_newYearsBoostIap)
        throw std::runtime_error("The catalogue sells no New Year's boost");
    _countdownTimer = &_timers.Create(TimeType::Real, _disposer);
    // An unvisited bubble notifies even before the purchase; once it is visited, only a bought
    // boost with a reward to claim does.
    CombineLatest([](bool bought, bool unclaimed, bool visited) { return (bought && unclaimed) || !visited; },
                  _persistence.IsNewYearsBoostPurchased(), _hasUnclaimedRewards,
                  _persistence.HasVisitedInitialBubbleNotification())
        .Subscribe([this](bool notify) { _hasNotification.Set(notify); })
        .AddTo(_disposer);
    _persistence.State()
        .Subscribe([this](NewYearsBoostState state) { _isActive.Set(state != NewYearsBoostState::Inactive); })
        .AddTo(_disposer);
}

void NewYearsBoostModel::Initialize() {
    // Read once, not watched: below the unlock chapter nothing is subscribed, so this call neither
    // follows the window nor changes the stored state.
    if (_progress.Normal().CurrentChapter().Value() < _unlocks.NewYearsBoostUnlockChapter)
        return;
    // Whichever mode the boost follows, and from where: its chapters, the state and the start all move the claims.
    CombineLatestNonAlloc(_progress.Normal().CurrentChapter(), _progress.Hard().CurrentChapter(), _persistence.State(),
                          _persistence.ChapterOffsetStart())
        .Subscribe([this] { UpdateHasUnclaimedRewards(); })
        .AddTo(_disposer);
    // AdjustState may set the state that is watched here and so cause another call. That ends by
    // itself: a state already chosen is kept inside the window, and Inactive is not set again
    // outside it.
    CombineLatest([this](DateTimeOffset now, NewYearsBoostState state) { return std::pair{IsInWindow(now), state}; },
                  _serverTime.LastReceivedTime(), _persistence.State())
        .Subscribe([this](const std::pair<bool, NewYearsBoostState>& now) { AdjustState(now.first, now.second); })
        .AddTo(_disposer);
}

bool NewYearsBoostModel::IsInWindow(DateTimeOffset time) const {
    return _config.StartTimeTicks <= time.Ticks() && time.Ticks() < _config.EndTimeTicks;
}

void NewYearsBoostModel::AdjustState(bool inWindow, NewYearsBoostState state) {
    const std::int64_t now = _serverTime.LastReceivedTime().Value().Ticks();
    // Counts to the end inside the window and to the start outside it. With a window from 100 to
    // 200, a time of 40 leaves 60 and a time of 150 leaves 50.
    const std::int64_t target = inWindow ? _config.EndTimeTicks : _config.StartTimeTicks;
    _countdownTimer->StartFromNow(TimeSpan::FromTicks(target - now).TotalSeconds());
    if (inWindow) {
        DetermineState(state);
        return;
    }
    // Outside the window but not before its start means that it has ended: at 250 in that window
    // the target lies 150 in the past, so the countdown is cancelled.
    if (_config.StartTimeTicks <= now)
        _countdownTimer->Cancel();
    if (state != NewYearsBoostState::Inactive)
        _persistence.State().Set(NewYearsBoostState::Inactive);
}

void NewYearsBoostModel::DetermineState(NewYearsBoostState state) {
    // The choice is made once for each opening. Progress made later moves neither the mode nor the
    // start, which the claims are counted from.
    if (state != NewYearsBoostState::Inactive)
        return;
    // With a last chapter of 50 and 10 required, the threshold is 40. A highest unlocked chapter
    // of 40 gives 39 and the mode is followed; 41 gives 40 and it is not. Normal mode is tried
    // before hard.
    const int threshold = _areas.LastChapter() - _config.RequiredMinChapterOffsetToMaxChapter;
    const int normal = _progress.GetHighestUnlockedChapter(GameMode::Normal) - 1;
    const int hard = _progress.GetHighestUnlockedChapter(GameMode::Hard) - 1;
    if (normal < threshold) {
        // The start is set before the state, so that listeners woken by the new state already find
        // the start that belongs to it.
        _persistence.ChapterOffsetStart().Set(normal);
        _persistence.State().Set(NewYearsBoostState::GameModeNormal);
    } else if (hard < threshold) {
        _persistence.ChapterOffsetStart().Set(hard);
        _persistence.State().Set(NewYearsBoostState::GameModeHard);
    } else {
        _persistence.State().Set(NewYearsBoostState::MaxedOut);
    }
}

GameMode NewYearsBoostModel::DetermineGameMode() const {
    // Every state other than GameModeNormal gives hard, Inactive and MaxedOut included.
    return _persistence.State().Value() == NewYearsBoostState::GameModeNormal ? GameMode::Normal : GameMode::Hard;
}

int NewYearsBoostModel::HighestUnlockedChapter() const {
    return _progress.GetHighestUnlockedChapter(DetermineGameMode());
}

bool NewYearsBoostModel::HasRewardBeenClaimed(const NewYearsBoostRewardData& reward) const {
    const ReactiveCollection<int>& claimed = _persistence.NewYearsBoostChapterRewardsClaimed();
    return std::ranges::find(claimed, reward.ChapterOffset) != claimed.end();
}

// If chapter 5 was the highest unlocked at the opening, the start is 4. While 5 is still the
// highest, the difference is 1 and offset 1 is not yet claimable; once 6 is unlocked it is 2, and
// offset 1 is.
bool NewYearsBoostModel::IsRewardUnclaimedAndWithinChapterOffset(const NewYearsBoostRewardData& reward) const {
    // Beaten: the chapter after it is unlocked.
    return !HasRewardBeenClaimed(reward) &&
           reward.ChapterOffset < HighestUnlockedChapter() - _persistence.ChapterOffsetStart().Value();
}

void NewYearsBoostModel::UpdateHasUnclaimedRewards() {
    _hasUnclaimedRewards.Set(std::ranges::any_of(_config.RewardData, [this](const NewYearsBoostRewardData& reward) {
        return IsRewardUnclaimedAndWithinChapterOffset(reward);
    }));
}

void NewYearsBoostModel::Claim(const NewYearsBoostRewardData& reward) {
    if (!IsPurchased().Value() || !IsRewardUnclaimedAndWithinChapterOffset(reward))
        return;
    // Set before the transaction is processed, because RecordClaim takes the chapter from this
    // field and not from the transaction.
    SetCurrentRewardClaimChapter(reward.ChapterOffset);
    const ItemDto gems{.Id = _catalog.GetCurrencyId(_config.RewardCurrencyType), .Amount = reward.RewardAmount};
    _transactions.Process(TransactionData::NewYearsBoostChapterReward(gems).With([this] { RecordClaim(); }));
}

void NewYearsBoostModel::RecordClaim() {
    // Offsets are at least 1, so 0 stands for no claim in progress; nothing is stored then.
    if (_currentRewardClaimChapter <= 0) {
        _logger.LogRelease("NewYearsBoostModel: received NewYearsBoost transaction without a chapter!");
        return;
    }
    // The exchange empties the field along with storing the claim, so one claim cannot be recorded
    // twice.
    _persistence.NewYearsBoostChapterRewardsClaimed().Add(std::exchange(_currentRewardClaimChapter, 0));
    // Needed here because the claimed collection is not among the sources that Initialize watches
    // for this flag.
    UpdateHasUnclaimedRewards();
}

void NewYearsBoostModel::VisitBubbleNotification() {
    if (!_persistence.HasVisitedInitialBubbleNotification().Value())
        _persistence.HasVisitedInitialBubbleNotification().Set(true);
}

const ReactiveProperty<NewYearsBoostState>& NewYearsBoostModel::State() const {
    return _persistence.State();
}

const ReactiveProperty<bool>& NewYearsBoostModel::IsPurchased() const {
    return _persistence.IsNewYearsBoostPurchased();
}

const ReactiveCollection<int>& NewYearsBoostModel::NewYearsChapterRewardsClaimed() const {
    return _persistence.NewYearsBoostChapterRewardsClaimed();
}

const ReactiveProperty<bool>& NewYearsBoostModel::IsInChapterRange() const {
    return _newYearsBoostIap->UnlockConditionReached();
}

const ReactiveProperty<int>& NewYearsBoostModel::ChapterOffsetStart() const {
    return _persistence.ChapterOffsetStart();
}

const ReactiveProperty<std::string>& NewYearsBoostModel::PriceString() const {
    return _newYearsBoostIap->PriceString();
}

const ReactiveProperty<double>& NewYearsBoostModel::SecondsLeft() const {
    return _countdownTimer->SecondsLeft();
}

const std::string& NewYearsBoostModel::StoreId() const {
    return _newYearsBoostIap->Definition().StoreId();
}

// The stored start, which DetermineState sets to one below the highest unlocked chapter.
int NewYearsBoostModel::UnlockChapter() const {
    return _persistence.ChapterOffsetStart().Value();
}

} // namespace brackwold

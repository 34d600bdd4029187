#include "game/shop/events/offer_road/offer_road_model.h"

#include "backend/protocol/backend_paths.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/app/time/i_dispatcher.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"

#include <algorithm>

namespace brackwold {

namespace {

const std::vector<OfferRoadRewardEntry> NoRewards;

} // namespace

OfferRoadModel::OfferRoadModel() : OverrideableModelBase(_schedule, "OfferRoadScheduleConfig") {}

std::string OfferRoadModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetOfferRoadPath(IsDebugBuild(), EnumName(_platform.RuntimePlatform()));
}

void OfferRoadModel::InitializeFeature() {
    const auto evaluate = [this] { Evaluate(); };
    _serverTime.LastReceivedTime().Changes().Subscribe(evaluate).AddTo(Disposer());
    _dispatcher.OnApplicationPauseExit().Subscribe(evaluate).AddTo(Disposer());
    OnConfigOverride().Subscribe(evaluate).AddTo(Disposer());
    _onInitialized.Subscribe(evaluate).AddTo(Disposer());
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(chapter >= _settings.MinChapter); })
        .AddTo(Disposer());
}

void OfferRoadModel::InitializeEvents() {
    _transientDisposer.Clear();
    if (Config().TryGetOfferRoadEventData(_persistence.OfferRoadEventId().Value()))
        UpdateOfferRoadEvent(_persistence.OfferRoadEventId().Value());
    else
        TryStartNextOfferRoadEvent();
    _onInitialized.OnNext();
    _persistence.VisitedBubbleNotifications().ObserveAdd().Subscribe([this] { UpdateNotification(); }).AddTo(_transientDisposer);
    _isActive.Subscribe([this] { UpdateNotification(); }).AddTo(_transientDisposer);
    _isActive.Subscribe([this] { UpdateFreeTiersClaimable(); }).AddTo(_transientDisposer);
    _currentRewardLevel.Subscribe([this] { UpdateFreeTiersClaimable(); }).AddTo(_transientDisposer);
}

void OfferRoadModel::Evaluate() {
    _isActive.Set(TryStartNextOfferRoadEvent() && ChapterReached() && !MaxRewardsCollected());
}

bool OfferRoadModel::TryStartNextOfferRoadEvent() {
    if (const std::optional<OfferRoadEventData> event =
            Config().TryGetOfferRoadEventData(_serverTime.LastReceivedTime().Value())) {
        UpdateOfferRoadEvent(event->Id);
        return IsCurrentEventActive();
    }
    UpdateOfferRoadEvent(-1);
    return false;
}

void OfferRoadModel::UpdateOfferRoadEvent(int id) {
    _persistence.OfferRoadEventId().Set(id);
    std::optional<OfferRoadEventData> event = Config().TryGetOfferRoadEventData(id);
    if (!event) {
        _currentEvent.reset();
        _persistence.OfferRoadEventId().Set(-1);
        _timer.Cancel();
        return;
    }
    _currentEvent = std::move(event);
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    const DateTimeOffset target = now < _currentEvent->StartTime() ? _currentEvent->StartTime() : _currentEvent->EndTime();
    _timer.StartFromNow((target - now).TotalSeconds());
    _currentRewardLevel.Set(_persistence.GetOfferRoadRewardLevel(id));
}

bool OfferRoadModel::IsCurrentEventActive() const {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    return _currentEvent && _currentEvent->StartTime() <= now && now <= _currentEvent->EndTime();
}

bool OfferRoadModel::ChapterReached() const {
    return _progress.GetHighestUnlockedChapter(GameMode::Normal) >= _settings.MinChapter;
}

bool OfferRoadModel::MaxRewardsCollected() const {
    return _currentEvent && _persistence.GetOfferRoadRewardLevel(_currentEvent->Id) >=
                                static_cast<int>(_currentEvent->Rewards.size());
}

void OfferRoadModel::UpdateNotification() {
    _showNotification.Set(_currentEvent && !_persistence.HasVisitedBubbleNotification(_currentEvent->Id));
}

void OfferRoadModel::UpdateFreeTiersClaimable() {
    const int level = _currentRewardLevel.Value();
    if (level == INT_MAX)
        return;
    const std::vector<OfferRoadRewardEntry>& rewards = CurrentRewards();
    _hasFreeTiersClaimable.Set(_isActive.Value() && level >= 0 && level < static_cast<int>(rewards.size()) &&
                               !rewards[static_cast<std::size_t>(level)].IsPurchase());
}

std::optional<ItemDto> OfferRoadModel::CurrentReward() const {
    const std::vector<OfferRoadRewardEntry>& rewards = CurrentRewards();
    const int level = _currentRewardLevel.Value();
    if (level < 0 || level >= static_cast<int>(rewards.size()))
        return std::nullopt;
    return rewards[static_cast<std::size_t>(level)].Payout;
}

const std::vector<OfferRoadRewardEntry>& OfferRoadModel::CurrentRewards() const {
    return _currentEvent ? _currentEvent->Rewards : NoRewards;
}

bool OfferRoadModel::ShouldShowPopup() const {
    return _isActive.Value() && _currentEvent && !_persistence.HasSeenPanel(_currentEvent->Id);
}

bool OfferRoadModel::SetNextRewardLevel(int shownEventId) {
    // A panel that still shows an ended event, or the one before, must not pay again or into the next one.
    if (!_isActive.Value() || !_currentEvent || _currentEvent->Id != shownEventId)
        return false;
    SetLevelOf(_currentEvent->Id, _persistence.GetOfferRoadRewardLevel(_currentEvent->Id) + 1);
    return true;
}

void OfferRoadModel::SetRewardLevel(int level) {
    if (_currentEvent)
        SetLevelOf(_currentEvent->Id, level);
}

void OfferRoadModel::SetLevelOf(int eventId, int level) {
    _persistence.SetOfferRoadRewardLevel(eventId, level);
    if (_currentEvent && _currentEvent->Id == eventId)
        _currentRewardLevel.Set(level);
}

void OfferRoadModel::InitiatePurchase(int tier) {
    const std::vector<OfferRoadRewardEntry>& rewards = CurrentRewards();
    if (!_currentEvent || tier < 0 || tier >= static_cast<int>(rewards.size()) ||
        !rewards[static_cast<std::size_t>(tier)].IsPurchase())
        return;
    const std::string& storeId = rewards[static_cast<std::size_t>(tier)].StoreId;
    std::vector<RoadPurchaseSavegame>& open = _persistence.OpenPurchases();
    std::erase_if(open, [&storeId](const RoadPurchaseSavegame& purchase) { return purchase.StoreId == storeId; });
    open.push_back({.StoreId = storeId, .EventId = _currentEvent->Id, .Tier = tier});
    _iap.InitiatePurchase(storeId);
}

std::optional<ItemDto> OfferRoadModel::GetNextPurchaseReward() {
    const std::string storeId = std::exchange(_delivering, {});
    std::vector<RoadPurchaseSavegame>& open = _persistence.OpenPurchases();
    const auto kept = std::ranges::find(open, storeId, &RoadPurchaseSavegame::StoreId);
    if (kept != open.end()) {
        const RoadPurchaseSavegame purchase = *kept;
        open.erase(kept);
        const std::optional<OfferRoadEventData> event = Config().TryGetOfferRoadEventData(purchase.EventId);
        if (event && purchase.Tier < static_cast<int>(event->Rewards.size())) {
            SetLevelOf(purchase.EventId,
                       std::max(_persistence.GetOfferRoadRewardLevel(purchase.EventId), purchase.Tier + 1));
            return event->Rewards[static_cast<std::size_t>(purchase.Tier)].Payout;
        }
    }
    // A purchase that was started elsewhere, as by a restore: the first store tier of it that lies ahead.
    if (!_currentEvent)
        return std::nullopt;
    const std::vector<OfferRoadRewardEntry>& rewards = _currentEvent->Rewards;
    for (int tier = std::max(0, _currentRewardLevel.Value()); tier < static_cast<int>(rewards.size()); ++tier) {
        const OfferRoadRewardEntry& entry = rewards[static_cast<std::size_t>(tier)];
        if (entry.IsPurchase() && (storeId.empty() || entry.StoreId == storeId)) {
            SetLevelOf(_currentEvent->Id, tier + 1);
            return entry.Payout;
        }
    }
    return std::nullopt;
}

void OfferRoadModel::SetHasSeenPanel() {
    if (_currentEvent)
        _persistence.SetHasSeenPanel(_currentEvent->Id);
}

void OfferRoadModel::VisitBubbleNotification() {
    if (_currentEvent)
        _persistence.AddVisitedBubbleNotification(_currentEvent->Id);
}

bool OfferRoadModel::CanDeliver(const std::string& storeId) const {
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    return !entry || (*entry)->IapType() != IapType::OfferRoad || IsScheduleKnown().Value();
}

} // namespace brackwold

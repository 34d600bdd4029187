/*
 * Works out whether ads are off, offers the trial and ends it. The constructor builds the combined
 * flag, Initialize follows the trial state and the server time, and ArmTrialTrigger watches for
 * the trial day. The trial state lives in _iapPersistence: this code asks for changes there and
 * reacts to the property that reports them.
 */
#include "game/services/ads/no_ads_model.h"

#include "base/reactive/combine.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/persistence/savegame.h"
#include "game/services/ads/i_ad_service.h"

namespace brackwold {

// Built in the constructor, so NoAdsActive can be read before Initialize has run.
NoAdsModel::NoAdsModel() {
    _noAdsActive =
        CombineLatest([](bool owned, NoAdsTrialState state) { return owned || state == NoAdsTrialState::Running; },
                      static_cast<const Observable<bool>&>(_iapPersistence.NoAdsEnabled()),
                      static_cast<const Observable<NoAdsTrialState>&>(_iapPersistence.NoAdsTrialState()))
            .ToProperty(_disposer);
}

// Keeps the time of day: a savegame made on a Monday at 15:00 UTC gets there the next Monday at
// 15:00, not at midnight.
DateTimeOffset NoAdsModel::NoAdsTrialDayStart() const {
    return _metadata.CreatedUtc + TimeSpan::FromDays(7);
}

void NoAdsModel::Initialize() {
    _ads.OnAdWatchSuccess().Subscribe([this] { _flags.IncrementAdsWatched(); }).AddTo(_disposer);

    _iapPersistence.NoAdsTrialState()
        .Subscribe([this](NoAdsTrialState state) {
            // Notifies even when the value stays true, as it does from AddedToInbox to Running.
            _showNoAdsTrial.SetAndForceNotify(state == NoAdsTrialState::AddedToInbox ||
                                              state == NoAdsTrialState::Running);
            // Measured from the last server time: with six hours left, the timer starts at 21600
            // seconds. It feeds NoAdsTrialSecondsLeft, and its expiry does not end the trial.
            if (state == NoAdsTrialState::Running)
                _timer.StartFromNow(
                    (_iapPersistence.NoAdsTrialExpiresAt() - _serverTime.LastReceivedTime().Value()).TotalSeconds());
            else
                _timer.Cancel();
        })
        .AddTo(_disposer);

    // Only a new server time ends the trial: the device's clock may be set forward.
    _serverTime.LastReceivedTime()
        .Changes()
        .DistinctUntilChanged()
        .Subscribe([this](DateTimeOffset now) {
            if (_iapPersistence.NoAdsTrialState().Value() == NoAdsTrialState::Running &&
                now >= _iapPersistence.NoAdsTrialExpiresAt())
                _iapPersistence.ClearNoAdsTrial();
        })
        .AddTo(_disposer);

    ArmTrialTrigger();
}

// Armed only while the trial day lies ahead at the start of the scope: a savegame that starts already past it, still
// waiting, is never offered the trial.
void NoAdsModel::ArmTrialTrigger() {
    if (_iapPersistence.NoAdsEnabled().Value() ||
        _iapPersistence.NoAdsTrialState().Value() != NoAdsTrialState::WaitingForTrial ||
        _serverTime.LastReceivedTime().Value() >= NoAdsTrialDayStart())
        return;
    _serverTime.LastReceivedTime()
        .DistinctUntilChanged()
        .Subscribe([this](DateTimeOffset now) {
            if (now < NoAdsTrialDayStart())
                return;
            // Cleared before the purchase is checked, so the first server time on or after the
            // trial day ends the watch for owners as well.
            _trigger.Clear();
            if (!_iapPersistence.NoAdsEnabled().Value())
                AddTrialToInbox();
        })
        .AddTo(_trigger);
}

void NoAdsModel::AddTrialToInbox() {
    // The state may have moved on since the trigger was armed.
    if (_iapPersistence.NoAdsTrialState().Value() != NoAdsTrialState::WaitingForTrial)
        return;
    // Without a trial item in the catalogue no message is sent, and the state stays
    // WaitingForTrial.
    const ItemData* trial = _items.TryGetCustomItem(CustomItemType::NoAdsTrial);
    if (!trial)
        return;
    auto message = std::make_shared<LocalMessageData>();
    message->MessageType = LocalMessageType::NoAdsTrial;
    message->Items = std::vector<MsgItemDto>{{trial->Id, 1, 0}};
    message->Timestamp = _time.UtcNow().ToUnixTimeMilliseconds();
    message->Header = "local_inbox_no_ads_trial_header";
    message->Message = "local_inbox_no_ads_trial_body";
    message->Content = "local_inbox_no_ads_trial_content";
    _inbox.AddMessage(std::move(message));
    // Comes after the message, so whoever reacts to the new state can find it in the inbox.
    // Leaving WaitingForTrial also stops a second offer at the check above.
    _iapPersistence.AddNoAdsTrialToInbox();
}

} // namespace brackwold

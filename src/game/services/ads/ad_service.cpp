/*
 * Turns what each video unit, the connection and the cheat override say into one state per kind of
 * ad, and takes a play from the save to its result. Initialize sets up both units through Watch,
 * which recomputes a state whenever an input changes. Play does not look at that state: it asks
 * the unit itself, so the override cannot make a missing ad playable.
 */
#include "game/services/ads/ad_service.h"

#include "base/reactive/combine.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/ads/ad_mediation_config.h"

namespace brackwold {

void AdService::Initialize() {
    Watch(_rewardedUnit, _rewarded);
    Watch(_interstitialUnit, _interstitial);
}

void AdService::Watch(const MediationVideoUnit& unit, Availability& availability) {
    ICountdownTimer& timeout = _timers.Create(TimeType::Real, _disposer);
    // The combined values only trigger the work; ComputeState reads the current ones itself.
    const auto computed =
        CombineLatestNonAlloc(unit.AdAvailable(), _connection.IsConnected(), _override).Map([this, &unit, &timeout] {
            return ComputeState(unit, timeout);
        });
    const auto timedOut = timeout.OnExpire().Map([] { return VideoAdState::NotAvailable; });
    const auto isAvailable = [](VideoAdState state) { return state == VideoAdState::Available; };
    availability.State.Follow(Merge(timedOut, computed)).AddTo(_disposer);
    availability.IsAvailable.Follow(availability.State.Map(isAvailable)).AddTo(_disposer);

    unit.AdOpened().Subscribe([this] { _audio.SetMuteAll(true); }).AddTo(_disposer);
    unit.AdClosed().Subscribe([this] { _audio.SetMuteAll(false); }).AddTo(_disposer);
}

VideoAdState AdService::ComputeState(const MediationVideoUnit& unit, ICountdownTimer& timeout) const {
    // A countdown left from an earlier Loading could otherwise expire later and put NotAvailable
    // over a newer state.
    timeout.Cancel();
    if (_override.Value() != CheatVideoAdState::Default)
        return static_cast<VideoAdState>(_override.Value());
    if (!_connection.IsConnected().Value())
        return VideoAdState::NoInternet;
    if (unit.AdAvailable().Value())
        return VideoAdState::Available;
    timeout.StartFromNow(_config.TimeoutInSeconds);
    return VideoAdState::Loading;
}

Task<AdResult> AdService::Play(MediationVideoUnit* unit, AdPlacement placement) {
    // Listeners are told first, so what they change at once is in the save. Both steps happen even
    // when the unit then has no ad.
    _beforeAd.OnNext({});
    _savegame->Save();
    const auto [result, info] = co_await unit->PlayAd(placement);
    if (result == AdResult::Success)
        _watched.OnNext(
            {placement, unit->Type(), info.NetworkName, info.NetworkPlacement, info.AdUnitIdentifier, info.Revenue});
    // AdClosed answers to Hidden alone; a showing that ends in a failed display reaches this line
    // instead.
    _audio.SetMuteAll(false);
    co_return result;
}

} // namespace brackwold

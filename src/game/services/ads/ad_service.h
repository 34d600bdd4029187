/*
 * Gives out the ad states, events and play calls, with one shared path behind both kinds of ad.
 * Once Initialize has run, Watch keeps an Availability up to date for each unit, and both play
 * calls go to Play with the unit of their kind. Readers get const references, while the cheat
 * interface hands out the override itself to be set.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/services/ads/mediation_video_unit.h"

namespace brackwold {

class IAudioService;
class ISavegameService;

/// Saves the game and mutes it for the length of an ad, and says for each kind of ad whether one can be had.
class AdService final : public IAdService, public ICheatAdService, public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    const ReactiveProperty<VideoAdState>& RewardedAdState() const override { return _rewarded.State; }
    const ReactiveProperty<bool>& IsRewardedAdAvailable() const override { return _rewarded.IsAvailable; }
    const ReactiveProperty<VideoAdState>& InterstitialState() const override { return _interstitial.State; }
    const ReactiveProperty<bool>& IsInterstitialAvailable() const override { return _interstitial.IsAvailable; }
    Observable<Unit> OnBeforeAdStarts() const override { return _beforeAd; }
    Observable<AdWatchedEvent> OnAdWatchSuccess() const override { return _watched; }
    Task<AdResult> PlayRewardedAd(AdPlacement adPlacement) override { return Play(&_rewardedUnit, adPlacement); }
    Task<AdResult> PlayInterstitial(AdPlacement adPlacement) override { return Play(&_interstitialUnit, adPlacement); }

    ReactiveProperty<brackwold::CheatVideoAdState>& CheatVideoAdState() override { return _override; }

private:
    // IsAvailable follows State and is true only while State is Available.
    struct Availability {
        ReactiveProperty<VideoAdState> State;
        ReactiveProperty<bool> IsAvailable;
    };

    // The subscriptions keep references to both arguments, so these must live until _disposer lets
    // go of them.
    void Watch(const MediationVideoUnit& unit, Availability& availability);
    VideoAdState ComputeState(const MediationVideoUnit& unit, ICountdownTimer& timeout) const;
    Task<AdResult> Play(MediationVideoUnit* unit, AdPlacement placement);

    IDisposer& _disposer = Inject();
    const AdMediationConfig& _config = Inject();
    MediationRewardedVideo& _rewardedUnit = Inject();
    MediationInterstitial& _interstitialUnit = Inject();
    INetworkConnectionProvider& _connection = Inject();
    IAudioService& _audio = Inject();
    ICountdownTimerFactory& _timers = Inject();
    Lazy<ISavegameService> _savegame;
    Availability _rewarded;
    Availability _interstitial;
    // One value for both kinds of ad: set to NoInternet, it makes the rewarded and the
    // interstitial state NoInternet alike until it is Default again.
    ReactiveProperty<brackwold::CheatVideoAdState> _override{brackwold::CheatVideoAdState::Default};
    Subject<Unit> _beforeAd;
    Subject<AdWatchedEvent> _watched;
};

} // namespace brackwold

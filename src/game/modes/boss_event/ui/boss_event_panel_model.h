/*
 * Gives the boss event's panels one model to talk to. State is passed straight through from the
 * feature model, while requests to open a panel become values on subjects, so that the caller need
 * not know the panel that answers. CollectRewards is the one longer task: it settles a past event
 * and ends by announcing the rewards panel.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"

#include <vector>

namespace brackwold {

class IBossEventConfig;
class IBossEventFeaturePersistence;
class IGamemodeEventState;
class IGenericMessageService;
class ILocalInboxPersistence;
class IRaycastBlockerService;
class IScalableRewardsCalculator;
class ISocialModel;
class ITimeProvider;

class BossEventPanelModel final : public IBossEventPanelModel, public TaskOwner {
public:
    // These hand out the feature's own properties by reference, so subscribers follow its changes
    // with no copy kept here.
    const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const override { return _feature.VisibleEvent(); }
    const ReactiveProperty<BossEventStateType>& State() const override { return _feature.State(); }
    const ReactiveProperty<std::string>& CurrentId() const override { return _feature.CurrentId(); }
    Observable<std::string> OnOpenLeaderboard() const override { return _onOpenLeaderboard; }
    Observable<BossEventRewardPanelData> OnOpenRewardsPanel() const override { return _onOpenRewardsPanel; }
    Observable<std::pair<std::string, int>> OnOpenLeaguesOverview() const override { return _onOpenLeaguesOverview; }
    // Opens nothing itself: it only passes the event id to whoever is subscribed to
    // OnOpenLeaderboard.
    void OpenLeaderboard(const std::string& eventId) override { _onOpenLeaderboard.OnNext(eventId); }
    Task<> CollectRewards() override;
    void OpenLeaguesOverview(const std::string& eventId, int league) override {
        _onOpenLeaguesOverview.OnNext({eventId, league});
    }
    const ReactiveProperty<double>& SecondsLeft() const override;
    const ReactiveProperty<bool>& IsUnlocked() const override;
    int UnlockChapter() const override;
    IBossEventFeatureModel& BossEventFeatureModel() override { return _feature; }

private:
    // False tells CollectRewards to stop without a panel, either because the group cannot be found
    // for this player or because the retry was declined.
    Task<bool> TryGetLeaderboard(BossEventSavegame record);

    IBossEventFeatureModel& _feature = Inject();
    /// Of the states that every game-mode feature binds, the boss event's.
    const IGamemodeEventState& EventState() const;

    // Holds the states of other game modes too; read it through EventState, which picks the right
    // one.
    std::vector<IGamemodeEventState*> _eventStates = InjectAll();
    IBossEventFeaturePersistence& _persistence = Inject();
    const IBossEventConfig& _config = Inject();
    IRaycastBlockerService& _blockers = Inject();
    IGenericMessageService& _messages = Inject();
    ISocialModel& _social = Inject();
    const IScalableRewardsCalculator& _rewards = Inject();
    ITimeProvider& _time = Inject();
    ILocalInboxPersistence& _inbox = Inject();
    IDisposer& _disposer = Inject();
    Subject<std::string> _onOpenLeaderboard;
    Subject<std::pair<std::string, int>> _onOpenLeaguesOverview;
    Subject<BossEventRewardPanelData> _onOpenRewardsPanel;
    // True from the start of a collection to its end, across its waits, so that one event is not
    // settled twice in parallel.
    bool _collectRewardsInProgress = false;
};

} // namespace brackwold

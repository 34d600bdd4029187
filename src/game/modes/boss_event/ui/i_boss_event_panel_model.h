#pragma once

#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "game/modes/boss_event/boss_event_savegame.h"
#include "game/modes/boss_event/i_boss_event_model.h"

#include <string>
#include <utility>

namespace brackwold {

/// What the result panel of a settled event shows.
struct BossEventRewardPanelData {
    BossEventSavegame Savegame;
    /// From 1; the league is kept, with no promotion, for a player missing from the board.
    int PlayerRank = 0;
    int MaxRank = 0;
    ItemList Rewards;
    BossLeagueTransitionResult LeagueTransitionResult;
};

/// The main screen's side of the boss event: what the panels show, the requests by which one panel opens another,
/// and the settling of a finished event.
class IBossEventPanelModel {
public:
    virtual ~IBossEventPanelModel() = default;

    virtual const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const = 0;
    virtual const ReactiveProperty<BossEventStateType>& State() const = 0;
    virtual const ReactiveProperty<std::string>& CurrentId() const = 0;
    virtual Observable<std::string> OnOpenLeaderboard() const = 0;
    virtual Observable<BossEventRewardPanelData> OnOpenRewardsPanel() const = 0;
    virtual Observable<std::pair<std::string, int>> OnOpenLeaguesOverview() const = 0;
    virtual void OpenLeaderboard(const std::string& eventId) = 0;
    /// Settles the previous event once, from its final board: league, inbox reward, result panel.
    virtual Task<> CollectRewards() = 0;
    virtual void OpenLeaguesOverview(const std::string& eventId, int league) = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual int UnlockChapter() const = 0;
    virtual IBossEventFeatureModel& BossEventFeatureModel() = 0;
};

} // namespace brackwold

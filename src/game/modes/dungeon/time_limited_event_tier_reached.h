#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/modes/dungeon/i_time_limited_event_tier_reached_model.h"
#include "game/ui/controls/reactive_button.h"

#include <utility>
#include <vector>

namespace brackwold {

class IGameplayHudHosts;

/// A line below the experience bar that announces a medal.
class TimeLimitedEventTierNoticeView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Description = nullptr;
    Node* Complete = nullptr;
    ReactiveButton* SkipButton = nullptr;

    COMPONENT(TimeLimitedEventTierNoticeView, Icon, Description, Complete, SkipButton);
};

class IAudioService;
class ILevelModel;
class ILevelPresenter;
class ITimeLimitedEventPersistence;
class TimeLimitedEventConfig;
template <typename T>
class IViewPool;

/// Counts the medals of the player's league that a league-event run's kills pass, from zero in every run.
class TimeLimitedEventTierReachedModel final : public ITimeLimitedEventTierReachedModel, public IInitializable {
public:
    void Initialize() override;

    Observable<int> TierReached() const override { return _tierReached; }
    bool MaxTierReached() const override { return _passed > 3; }

private:
    void OnEnemiesDefeated(int count);

    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    Subject<int> _tierReached;
    /// Medal index and the kills that pass it.
    std::vector<std::pair<int, std::int64_t>> _thresholds;
    int _passed = 0;
};

/// Announces each medal passed in the quest tracker's place, and once four are passed offers to end the run.
class TimeLimitedEventTierReachedPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> DisplayTierReached(int tier);

    IDisposer& _disposer = Inject();
    const IGameplayHudHosts& _hud = Inject();
    IViewPool<TimeLimitedEventTierNoticeView>& _lines = Inject();
    IAudioService& _audio = Inject();
    ILevelModel& _level = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    ITimeLimitedEventTierReachedModel& _model = Inject();
    ILevelPresenter& _levelPresenter = Inject();
};

} // namespace brackwold

#pragma once

#include "base/inject/inject.h"
#include "game/run/level/i_run_resume_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IGameEventsModel;
class IGameplayStatisticsModel;
class IHighScoreStatisticsModel;
class ILevelModel;
class ILevelPaymentModel;
class ILevelReviveModel;
class ILevelRewardModel;
class ILevelStateModel;
class IPlayerHealthModel;
class IPlayerLevelModel;
class IPowerUpSelectionModel;
class IPowerUpsPool;
class IProgressPersistence;
class ItemCatalog;
struct RunSavegame;

/// Writes the snapshot of a run. Each model of a continued run restores its own share of it.
class RunResumeModel final : public IRunResumeModel, public IInitializable {
public:
    void Initialize() override;
    void PersistProgress() override;
    void Spent(const ItemDto& payment) override;

private:
    float HealthShare() const;
    /// A continued run has back what it spent after its snapshot, in the frame that takes back what the wave paid.
    void GiveBackWhatIsSpentAgain();
    void StoreLevel(RunSavegame& run) const;
    void StorePowerUps(RunSavegame& run) const;
    void StoreRewards(RunSavegame& run) const;

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    ILevelPaymentModel& _payment = Inject();
    ILevelStateModel& _state = Inject();
    ILevelModel& _level = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    Lazy<IGameplayStatisticsModel> _statistics;
    Lazy<IHighScoreStatisticsModel> _highScore;
    Lazy<ILevelReviveModel> _revives;
    Lazy<ILevelRewardModel> _rewards;
    Lazy<IPlayerHealthModel> _health;
    Lazy<IPlayerLevelModel> _playerLevel;
    Lazy<IPowerUpSelectionModel> _selection;
    Lazy<IPowerUpsPool> _powerUps;
};

} // namespace brackwold

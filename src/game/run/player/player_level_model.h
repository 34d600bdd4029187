/*
 * Declares the model of the hero's level, which exposes level, whole experience and the maximum as
 * reactive values and takes a debug switch that stops gains.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

class IGameEventsModel;
class ILevelModel;
class IPowerUpSelectionModel;
class IProgressPersistence;
struct PlayerConfig;

class PlayerLevelModel final : public IPlayerLevelModel, public IDebugPlayerLevelModel, public IInitializable {
public:
    PlayerLevelModel();
    void Initialize() override;

    const ReactiveProperty<int>& Level() const override { return _level; }
    const ReactiveProperty<int>& Experience() const override { return _wholeExperience; }
    const ReactiveProperty<bool>& IsMaxLevel() const override { return _isMaxLevel; }
    bool CanLevelUp() const override;
    int ExperienceToNextLevel() const override;
    void AddExperience(int experience) override;

    bool IgnoreExperienceGain() const override { return _ignoreExperienceGain; }
    void SetIgnoreExperienceGain(bool ignore) override { _ignoreExperienceGain = ignore; }

private:
    void LevelUp();
    void SetExperience(float experience);
    void RefreshMaxLevel();

    IDisposer& _disposer = Inject();
    const PlayerConfig& _config = Inject();
    ILevelModel& _levelModel = Inject();
    IPlayerStatsModel& _stats = Inject();
    IProgressPersistence& _progress = Inject();
    IGameEventsModel& _events = Inject();
    // Resolved on first use, which is in Initialize at the earliest, not in the constructor.
    Lazy<IPowerUpSelectionModel> _selection;

    const IStatValue& _xpBonusStat = _stats.Get(StatType::XpBonus);
    // Bound in the constructor through _config and _levelModel, so it must stay declared after
    // both.
    const std::vector<int>& _experiencePerLevel;
    ReactiveProperty<int> _level{1};
    // Keeps the fraction that a bonus leaves, so that small gains add up: 12.5 here shows as 12 in
    // _wholeExperience.
    float _experience = 0;
    ReactiveProperty<int> _wholeExperience;
    ReactiveProperty<bool> _isMaxLevel;
    // Set while the upgrades are maxed out, which counts as the maximum level whatever the level
    // is.
    bool _hasNothingToGain = false;
    bool _ignoreExperienceGain = false;
};

} // namespace brackwold

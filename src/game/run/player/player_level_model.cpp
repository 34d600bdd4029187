/*
 * Keeps the hero's level and experience, starting from a resumed run if there is one.
 * AddExperience applies the bonus and levels up as often as the total allows, and each level
 * queues an upgrade and raises an event.
 */
#include "game/run/player/player_level_model.h"

#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/player_config.h"

namespace brackwold {

PlayerLevelModel::PlayerLevelModel() : _experiencePerLevel(_config.ExperiencePerLevel(_levelModel.GameMode())) {
    if (const RunSavegame* resumed = _progress.ResumableRun()) {
        _level.Set(std::max(resumed->PlayerLevel, 1));
        SetExperience(static_cast<float>(resumed->PlayerXp));
    }
    // LevelUp relies on this to update _isMaxLevel as soon as the level is set.
    _level.Subscribe([this] { RefreshMaxLevel(); }).AddTo(_disposer);
}

void PlayerLevelModel::Initialize() {
    if (ShouldLevelUpOnMaxedOutUpgrades(_levelModel.GameMode()))
        return;
    const auto stopLevelling = [this](bool isMaxedOut) {
        _hasNothingToGain = isMaxedOut;
        RefreshMaxLevel();
    };
    _selection->UpgradesMaxedOut().Subscribe(stopLevelling).AddTo(_disposer);
}

bool PlayerLevelModel::CanLevelUp() const {
    return !_isMaxLevel.Value() && _wholeExperience.Value() >= ExperienceToNextLevel();
}

int PlayerLevelModel::ExperienceToNextLevel() const {
    // Indexed by the current level, which starts at 1, so entry 0 is never read.
    return _isMaxLevel.Value() ? 0 : _experiencePerLevel[static_cast<std::size_t>(_level.Value())];
}

void PlayerLevelModel::AddExperience(int experience) {
    if (_ignoreExperienceGain || _isMaxLevel.Value())
        return;
    SetExperience(_experience + static_cast<float>(experience * (1 + _xpBonusStat.Value())));
    // One gain can pay for several levels: 130 against costs of 50 and 70 gives two and leaves 10.
    while (CanLevelUp())
        LevelUp();
}

void PlayerLevelModel::LevelUp() {
    const float surplus = _experience - static_cast<float>(ExperienceToNextLevel());
    _level.Set(_level.Value() + 1);
    SetExperience(_isMaxLevel.Value() ? 0 : surplus);
    _selection->QueueUpgrade();
    _events.OnPlayerLevelUp().OnNext(_level.Value());
}

void PlayerLevelModel::SetExperience(float experience) {
    _experience = experience;
    _wholeExperience.Set(static_cast<int>(std::floor(experience)));
}

void PlayerLevelModel::RefreshMaxLevel() {
    // With 10 entries, level 9 reads the last one and level 10 is the maximum.
    _isMaxLevel.Set(_hasNothingToGain || _level.Value() >= std::ssize(_experiencePerLevel));
}

} // namespace brackwold

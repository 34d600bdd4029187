/*
 * Collects the state of a running level from its models into one RunSavegame and hands it to the
 * progress persistence. Between snapshots it patches the stored run in two places: health after an
 * earned heal, and the tally of what was spent. When a resumable run is entered again, that tally
 * is paid back once. Completing the last wave clears the run.
 */
#include "game/run/level/resume/run_resume_model.h"

#include "base/random/state_random.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/hud/statistics/i_high_score_statistics_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/run/level/i_level_revive_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"

namespace brackwold {

namespace {

/// The heals that a player has paid for or watched an ad for, which a restart must not take away.
bool IsEarned(PlayerHealSource source) {
    using enum PlayerHealSource;
    return source == Revive || source == WaveCompletePanel || source == HealAdBubble;
}

} // namespace

void RunResumeModel::Initialize() {
    // The filter also makes sure that a stored run exists before the handler writes to it. Only
    // the health changes; everything else keeps the age of the snapshot.
    _events.OnPlayerHealed()
        .Filter([this](const auto& heal) { return IsEarned(heal.first) && _progress.ResumableRun(); })
        .Subscribe([this] { _progress.RunSavegame()->PlayerHealth = HealthShare(); })
        .AddTo(_disposer);
    _events.OnWaveComplete()
        .Filter([](const WaveCompleteEvent& wave) { return wave.IsLastWave; })
        .Subscribe([this] { _progress.ClearRun(); })
        .AddTo(_disposer);

    // The start of a fresh run is kept, but counts as resumable only once an ad has put it at risk.
    if (!_progress.RunInProgress()) {
        // The order matters: storing marks the run as resumable and clearing takes that mark away
        // again. A run already in progress skips this, so its snapshot is not overwritten by the
        // state at entry.
        PersistProgress();
        _progress.ClearRun();
    } else if (_progress.ResumableRun()) {
        GiveBackWhatIsSpentAgain();
    }
}

// Amounts add up per item: payments of 20 and 30 of the same item are kept as 50. Without a stored
// run there is nothing to note.
void RunResumeModel::Spent(const ItemDto& payment) {
    if (RunSavegame* run = _progress.RunSavegame())
        run->SpentSinceSnapshot[payment.Id] += payment.Amount;
}

void RunResumeModel::GiveBackWhatIsSpentAgain() {
    // Needs a stored run, which the caller has checked through ResumableRun.
    RunSavegame& run = *_progress.RunSavegame();
    for (const auto& [id, amount] : run.SpentSinceSnapshot)
        _currencies.AddCurrency(amount, _catalog.GetItem(id).Item.CurrencyType, false);
    // In the same frame as the holdings, so that no save gives it back a second time.
    run.SpentSinceSnapshot.Clear();
}

void RunResumeModel::PersistProgress() {
    // A finished run leaves the earlier snapshot as it is.
    if (_level.IsLevelCompleted() || _level.IsGameOver())
        return;
    // Starting from an empty record also resets SpentSinceSnapshot, since the holdings at this
    // moment already lack what was spent before.
    RunSavegame run;
    run.PlayerHealth = HealthShare();
    run.PlayerLevel = _playerLevel->Level().Value();
    run.PlayerXp = _playerLevel->Experience().Value();
    StoreLevel(run);
    StorePowerUps(run);
    StoreRewards(run);
    _progress.PersistRun(std::move(run));
}

float RunResumeModel::HealthShare() const {
    // Kept as a fraction and not in points: 30 of 120 is stored as 0.25.
    return _health->CurrentHealth().Value() / _health->MaxHealth();
}

void RunResumeModel::StoreLevel(RunSavegame& run) const {
    run.GameMode = _level.GameMode();
    run.CurrentChapter = _level.CurrentChapter();
    // A cleared wave counts as done, so the run goes on with the next one. At index 3 this stores
    // 3 while the wave is being fought and 4 once it is cleared.
    run.HighestWave = _level.CurrentWaveIndex().Value() + (_level.IsWaveCleared().Value() ? 1 : 0);
    run.WaveTime = _level.WaveTime().Value();
    run.RunTime = _level.RunTime().Value();
    run.RevivedCount = _revives->RevivedCount();
    run.FreeRevivesUsed = _revives->FreeRevivesUsed();
    run.TotalDamageDone = _highScore->TotalDamageDone();
    run.TotalKillsDone = _level.EnemiesDefeatedCount();
    // Adventure and arena ids are written in every mode; the resume panel looks at them only when
    // the mode matches.
    const AdventureLevel& adventure = _state.Adventure();
    const auto [row, index] = adventure.TileId;
    run.Adventure = {adventure.AdventureId, row, index};
    run.Arena = {_state.Arena().ArenaId};
}

void RunResumeModel::StorePowerUps(RunSavegame& run) const {
    for (const auto& [id, weapon] : _powerUps->Weapons()) {
        if (!weapon->IsActive())
            continue;
        // The entry is created before the statistics are looked up, so a weapon without figures is
        // still stored, with its level and default figures.
        RunWeaponSavegame& stored = run.Weapons[static_cast<int>(id)];
        if (const IWeaponStatisticsModel* figures = _statistics->StatsPerWeapon().GetValueOrDefault(id)) {
            stored.TimeActive = figures->TotalTimeActive();
            stored.TotalDirectDamage = figures->TotalDirectDamage();
            stored.TotalSecondaryDamage = figures->TotalSecondaryDamage();
            stored.TotalKills = figures->TotalKills();
        }
        stored.Level = weapon->Level().Value();
    }
    for (const auto& [id, tome] : _powerUps->Tomes()) {
        if (tome->IsActive())
            run.TomeToLevel[static_cast<int>(id)] = tome->Level().Value();
    }
    // Stores how many numbers were drawn, not the selections that came of them.
    run.PowerUpSelectionsGenerated = _selection->PowerUpSelectionsRandom().NumberOfInvokes();
}

void RunResumeModel::StoreRewards(RunSavegame& run) const {
    run.CoinRewardsPerWave = _rewards->CoinRewardPerWave();
    for (const auto& [currency, amount] : _rewards->RewardsReceivedTotal())
        run.TotalRewardsReceived[static_cast<int>(currency)] = amount;
    run.Payment = _payment.LastPayment();
}

} // namespace brackwold

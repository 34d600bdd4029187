/*
 * Handles a stored run on the main screen. Initialize opens the panel if the run's mode or event
 * is still open and its power-ups fit; otherwise it drops the run, after trying a refund for two
 * of the modes. InitializeView then fills the panel from the savegame and wires the buttons, of
 * which one continues the run and the other clears it. The helpers at the top turn stored ids and
 * levels into what the slots show.
 */
#include "game/run/level/resume/run_resume_presenter.h"

#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "engine/text/label.h"
#include "game/app/logging/i_logger.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/hud/power_ups_strip/power_ups_in_use_view.h"
#include "game/run/level/i_level_payment_model.h"
#include "game/run/level/i_level_starter_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

// Data points into the PowerUpsConfig, which has to outlive this record.
struct StoredPowerUp {
    const PowerUpData* Data;
    bool IsEvolution;
    int Level;

    std::string LevelText() const {
        if (IsEvolution)
            return ScriptLocalization::evolution_power_up_selection();
        // Stored levels count from 0. With a LastLevel of 4, level 0 reads 1, level 3 reads 4 and
        // level 4 reads as maxed out.
        return Level == Data->LastLevel() ? ToLower(ScriptLocalization::maxed_out_short())
                                          : Formatter::Amount(Level + 1);
    }
};

/// An evolution stands for its base weapon.
std::vector<StoredPowerUp> WeaponsOf(const RunSavegame& run, const PowerUpsConfig& config) {
    std::vector<StoredPowerUp> weapons;
    for (const auto& [id, stored] : run.Weapons) {
        const WeaponData* weapon = config.FindWeaponConfig(static_cast<WeaponId>(id));
        // True if an evolution made from this weapon is in the run as well. With both stored, the
        // base weapon is left out and the evolution takes its place.
        const auto evolvedFromIt = [&](const auto& evolution) {
            return evolution.second == weapon->WeaponId && run.Weapons.ContainsKey(static_cast<int>(evolution.first));
        };
        // The null check has to come first, because the lambda dereferences weapon. An id that the
        // config does not know is thus skipped.
        if (weapon && stored.Level != IPowerUpModel::NotPicked &&
            std::ranges::none_of(config.EvolutionToBaseWeaponId, evolvedFromIt))
            weapons.push_back({weapon, weapon->WeaponType == WeaponType::Evolution, stored.Level});
    }
    return weapons;
}

std::vector<StoredPowerUp> TomesOf(const RunSavegame& run, const PowerUpsConfig& config) {
    std::vector<StoredPowerUp> tomes;
    for (const auto& [id, level] : run.TomeToLevel) {
        if (level != IPowerUpModel::NotPicked)
            tomes.push_back({&config.GetTomeConfig(static_cast<TomeId>(id)), false, level});
    }
    return tomes;
}

// Sorts evolutions to the front, then by falling level; equal ones keep their stored order. An
// evolution at level 0 comes before weapons at 4 and 2. Slots without a power-up are switched off,
// and power-ups beyond the last slot are not shown.
void Fill(const std::vector<PowerUpInGameView*>& slots, std::vector<StoredPowerUp> powerUps) {
    std::ranges::stable_sort(powerUps, std::greater<>(),
                             [](const StoredPowerUp& each) { return std::pair(each.IsEvolution, each.Level); });
    for (std::size_t index = 0; index < slots.size(); ++index) {
        PowerUpInGameView& slot = *slots[index];
        slot.InUse->SetActive(index < powerUps.size());
        for (PowerUpEvolutionInGameView* evolution : slot.Evolutions)
            evolution->SetActive(false);
        if (index < powerUps.size()) {
            slot.Icon->SetSprite(powerUps[index].Data->Icon);
            slot.Level->SetText(powerUps[index].LevelText());
        }
    }
}

} // namespace

void RunResumePresenter::Initialize() {
    const RunSavegame* run = _progress.ResumableRun();
    if (!run)
        return;
    // FitsSlots runs only for a run that can continue, so its error is not logged for one that is
    // dropped anyway.
    if (CanContinue(*run) && FitsSlots(*run))
        return Open();
    // CanContinue refuses both of these modes, so their runs always end up here.
    if (run->GameMode == GameMode::GuildMission || run->GameMode == GameMode::BossEvent)
        _payment.TryToRefund(run->GameMode);
    _progress.ClearRun();
}

void RunResumePresenter::InitializeView() {
    View().ContinueButton->OnButtonClicked().Subscribe([this] { _starter.ContinueSavedRun(); }).AddTo(Lifetime());
    View()
        .AbortButton->OnButtonClicked()
        .Subscribe([this] {
            _progress.ClearRun();
            Close();
        })
        .AddTo(Lifetime());

    // Relies on Initialize, which opens the panel only when a run is stored.
    const RunSavegame& run = *_progress.RunSavegame();
    View().Description->SetText(Colorize(ScriptLocalization::resume_run_in_progress(), Color::White()) + "\n" +
                                Whereabouts(run));
    View().Level->SetText(Formatter::Amount(run.PlayerLevel));
    View().Health->SetText(Formatter::Percent(run.PlayerHealth));
    Fill(View().PowerUps->WeaponSlots, WeaponsOf(run, _powerUps));
    Fill(View().PowerUps->TomeSlots, TomesOf(run, _powerUps));
}

// An event run must belong to the event that is active now. A dungeon run of event 7 is refused
// while event 8 is running, even though a dungeon is open. Modes not listed cannot be continued.
bool RunResumePresenter::CanContinue(const RunSavegame& run) const {
    switch (run.GameMode) {
    case GameMode::Normal:
    case GameMode::Hard: return true;
    case GameMode::Dungeon: return _dungeon.IsActive().Value() && _dungeon.EventID() == run.CurrentChapter;
    case GameMode::Adventure:
        return _adventure.State().Value() == AdventureStateType::Active &&
               _adventure.AdventureId() == run.Adventure.AdventureId;
    case GameMode::Arena:
        return _arena.State().Value() == ArenaStateType::Active && _arena.ArenaId() == run.Arena.ArenaId;
    default: return false;
    }
}

// Counts what the panel would show, so a base weapon and its evolution take one place together. If
// both kinds are too many, the log names the weapons.
bool RunResumePresenter::FitsSlots(const RunSavegame& run) const {
    const bool weaponsFit = std::ssize(WeaponsOf(run, _powerUps)) <= IPowerUpSelectionModel::MaxOfEachType;
    const bool tomesFit = std::ssize(TomesOf(run, _powerUps)) <= IPowerUpSelectionModel::MaxOfEachType;
    if (!weaponsFit || !tomesFit)
        _logger.Error("Too many {} in Resume Run Savegame", weaponsFit ? "utilities" : "weapons");
    return weaponsFit && tomesFit;
}

std::string RunResumePresenter::Whereabouts(const RunSavegame& run) const {
    using Terms = ScriptLocalization;
    const std::string time = Formatter::MinTime(run.WaveTime);
    switch (run.GameMode) {
    case GameMode::Hard:
        // HighestWave counts from 0, so a stored 3 is shown as wave 4.
        return fmt::format("{} {} {}, {} {}", Terms::chapter(), run.CurrentChapter, Terms::hard(), Terms::wave(),
                           run.HighestWave + 1);
    case GameMode::Dungeon: return fmt::format("{} : {}", Terms::dungeon_challenge(), time);
    case GameMode::Adventure: {
        const int stage = _adventure.GetStageNumberForTileRow({run.Adventure.TileRow, run.Adventure.TileIndex});
        return fmt::format("{} {} | {}", Terms::adventure_name(), Formatter::StageX(stage), time);
    }
    // For an arena run the chapter holds the stage.
    case GameMode::Arena: return fmt::format("{} {} | {}", Terms::arena(), Formatter::StageX(run.CurrentChapter), time);
    // Reached by normal chapters, as CanContinue lets no other unlisted mode through.
    default:
        return fmt::format("{} {}, {} {}", Terms::chapter(), run.CurrentChapter, Terms::wave(), run.HighestWave + 1);
    }
}

} // namespace brackwold

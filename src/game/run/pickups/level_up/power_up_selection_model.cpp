/*
 * Decides which power-ups each level-up offers and keeps the queue of level-ups still to be
 * resolved. GenerateLevelUpOptions gathers weapons, tomes and ready evolutions, fixes the
 * guaranteed picks and fills the remaining places at random; Reshuffle later draws again from the
 * options stored with that offer. All shuffles use up the one seeded sequence, so the order and
 * length of the shuffled lists affect every later draw. Initialize must run before the first
 * offer, because it lists what may be offered as new and restores the offer count.
 */
#include "game/run/pickups/level_up/power_up_selection_model.h"

#include "base/collections/sequences.h"
#include "base/reactive/combine.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/game_mode_config.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"

namespace brackwold {

namespace {

using Options = std::vector<IPowerUpModel*>;

/// So many of a run's first offers favour weapons.
constexpr int OpeningOffers = 3;

Options Joined(Options first, const Options& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The count is clamped, so asking for 5 of 3 options gives 3, and a negative count gives none.
Options FirstOf(Options options, int count) {
    options.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(options.size()))));
    return options;
}

/// What is owned, and then what is new, as far as it has a level left.
Options Upgradable(const Options& owned, const Options& unlocked, bool offersNew) {
    const Options fresh = offersNew ? Filtered(unlocked, std::not_fn(&IPowerUpModel::IsActive)) : Options();
    return Filtered(Joined(owned, fresh), std::not_fn(&IPowerUpModel::IsMaxLevel));
}

Options Owned(const auto& models) {
    Options owned;
    for (const auto& [id, model] : models) {
        if (model->IsActive())
            owned.push_back(model);
    }
    return owned;
}

} // namespace

// An empty offer gives false, because all_of holds for an empty range.
bool LevelUpSelectionData::CanUpgradeAny() const {
    return !std::ranges::all_of(GeneratedOptions, &IPowerUpModel::IsMaxLevel);
}

void PowerUpSelectionModel::Initialize() {
    ListUnlocked();
    _selectionsGenerated = CountEarlierChoices();

    std::vector<Observable<Unit>> changes;
    for (const IPowerUpModel* model : _pool.PowerUpModels())
        changes.push_back(model->Level().AsUnit());
    // Evolving changes the answer of IsMaxedOut through its own flag, so listening to levels alone
    // could leave the property stale.
    for (const auto& [id, weapon] : _pool.Weapons())
        changes.push_back(weapon->IsEvolved().AsUnit());
    CombineLatestNonAlloc(changes).Subscribe([this] { _upgradesMaxedOut.Set(IsMaxedOut()); }).AddTo(_disposer);
}

void PowerUpSelectionModel::QueueUpgrade() {
    // The count must rise before the signal, since the panel presenter drops signals that arrive
    // while the queue is empty.
    _queuedUpgrades.Set(_queuedUpgrades.Value() + 1);
    _triggerSelectionPanel.OnNext();
}

LevelUpSelectionData PowerUpSelectionModel::GenerateLevelUpOptions(int amount, bool showOnlyUpgrades) {
    const Options weapons = Shuffled(WeaponOptions(showOnlyUpgrades));
    const Options evolutions = Shuffled(EvolutionOptions());
    const Options all = DistinctBy(Joined(Joined(weapons, TomeOptions(showOnlyUpgrades)), evolutions));

    // With an amount of 3, two offers already made and one evolution ready, this gives that
    // evolution and one weapon, and the step below adds one more from everything not yet picked.
    Options offer = Guaranteed(weapons, evolutions, amount);
    if (const int missing = amount - static_cast<int>(offer.size()); missing > 0)
        offer = Joined(offer, FirstOf(Shuffled(SubtractElements(all, offer)), missing));

    // The second list is what a reshuffle may draw from. For the first three offers, with the
    // counter at 0 to 2, it holds weapons alone; from the fourth on it holds everything.
    LevelUpSelectionData data{offer, _selectionsGenerated >= OpeningOffers ? all : weapons};
    ++_selectionsGenerated;
    _reshuffle.SetReshuffleAvailability(data.CanReshuffle());
    return data;
}

LevelUpSelectionData PowerUpSelectionModel::Reshuffle(const LevelUpSelectionData& optionsData) {
    // The key is false for unseen options, and false sorts before true. With A to E available and
    // A, B and C on screen, D and E come first and one of the old three fills the last place. Just
    // the latest offer is remembered, so a second reshuffle can bring back cards from before the
    // first.
    const auto wasShown = [&](IPowerUpModel* option) { return Contains(optionsData.GeneratedOptions, option); };
    const Options unseenFirst = SortedBy(Shuffled(optionsData.AllOptions), wasShown);
    _reshuffle.UseReshuffle();
    return {FirstOf(unseenFirst, static_cast<int>(optionsData.GeneratedOptions.size())), optionsData.AllOptions};
}

// The seed comes from the user and the number of runs started. A resumed run also passes its saved
// count of selections, where a new run passes 0.
StateRandom PowerUpSelectionModel::CreateSequence() const {
    const RunSavegame* run = _progress.ResumableRun();
    return StateRandom(GetRunSeed(_preferences.UserId(), _progress.RunsStarted().Value()),
                       run ? run->PowerUpSelectionsGenerated : 0);
}

void PowerUpSelectionModel::ListUnlocked() {
    for (const auto& [id, weapon] : _pool.Weapons()) {
        if (weapon->WeaponData().WeaponType == WeaponType::Normal && weapon->IsUnlocked())
            _unlockedWeapons.push_back(weapon);
    }
    const GameModeSettings& settings = _gameModeConfig.Settings.GetValue(_level.GameMode());
    for (const auto& [id, tome] : _pool.Tomes()) {
        if (tome->IsUnlocked() && !Contains(settings.BannedTomes, id))
            _unlockedTomes.push_back(tome);
    }
}

// Rebuilds the offer counter from the levels held, so that a run under way does not get the
// opening offers again. Outside guild missions each level is one pick: a weapon at level 2 and a
// tome at level 0 make 3 + 1, less the starting weapon, so 3, and the opening rules are over. The
// floor of 0 covers a hero who owns nothing.
int PowerUpSelectionModel::CountEarlierChoices() const {
    const bool picksMaxOut = _level.GameMode() == GameMode::GuildMission;
    const int picks = Sum(_pool.PowerUpModels(), [picksMaxOut](const IPowerUpModel* model) {
        const int level = model->Level().Value();
        return picksMaxOut ? static_cast<int>(level > 0) : level + 1;
    });
    // The starting weapon was not chosen.
    return std::max(0, picks - 1);
}

bool PowerUpSelectionModel::IsMaxedOut() const {
    // A weapon at its last level that is ready to evolve still has a step to take, so it does not
    // count as final yet.
    const auto isFinal = [this](const IWeaponModel* weapon) {
        return weapon->IsEvolved().Value() || (weapon->IsMaxLevel() && weapon->WeaponData().CanEvolve() &&
                                               !_pool.IsWeaponReadyToEvolve(weapon->WeaponId()));
    };
    return std::ranges::count_if(_pool.Tomes().Values(), &IPowerUpModel::IsMaxLevel) >= MaxOfEachType &&
           std::ranges::count_if(_pool.Weapons().Values(), isFinal) >= MaxOfEachType;
}

Options PowerUpSelectionModel::WeaponOptions(bool showOnlyUpgrades) const {
    const Options owned = Owned(_pool.Weapons());
    const auto evolved = std::ranges::count_if(_pool.Weapons().Values(),
                                               [](const IWeaponModel* weapon) { return weapon->IsEvolved().Value(); });
    // Evolved weapons are taken off the count, so each one makes room for a new weapon.
    return Upgradable(owned, _unlockedWeapons, !showOnlyUpgrades && std::ssize(owned) - evolved < MaxOfEachType);
}

Options PowerUpSelectionModel::TomeOptions(bool showOnlyUpgrades) const {
    const Options owned = Owned(_pool.Tomes());
    return Upgradable(owned, _unlockedTomes, !showOnlyUpgrades && std::ssize(owned) < MaxOfEachType);
}

Options PowerUpSelectionModel::EvolutionOptions() const {
    Options evolutions;
    for (const auto& [id, weapon] : _pool.Weapons()) {
        if (!weapon->IsActive() || !_pool.IsWeaponReadyToEvolve(id))
            continue;
        // Two weapons that lead to the same evolution would list it twice. The offer takes at most
        // one guaranteed evolution, and DistinctBy cleans the full list.
        if (IWeaponModel& evolution = _pool.Weapon(weapon->WeaponData().Evolution); !evolution.IsActive())
            evolutions.push_back(&evolution);
    }
    return evolutions;
}

Options PowerUpSelectionModel::Guaranteed(const Options& weapons, const Options& evolutions, int amount) const {
    // The very first offer is filled from weapons before anything else, even if an evolution is
    // ready. If there are fewer weapons than places, the caller fills the gap.
    if (_selectionsGenerated == 0)
        return FirstOf(weapons, amount);
    return Joined(FirstOf(evolutions, 1), FirstOf(weapons, _selectionsGenerated < OpeningOffers ? 1 : 0));
}

Options PowerUpSelectionModel::Shuffled(const Options& options) {
    using Keyed = std::pair<int, IPowerUpModel*>;
    // Each option costs one draw, even in a list of one. Sorting by the drawn key alone keeps
    // pointer values from influencing the order.
    const auto keyed = Mapped(options, [this](IPowerUpModel* option) { return Keyed{_sequence.Next(), option}; });
    return Mapped(SortedBy(keyed, &Keyed::first), &Keyed::second);
}

} // namespace brackwold

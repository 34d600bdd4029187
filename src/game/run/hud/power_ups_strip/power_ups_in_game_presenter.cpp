/*
 * Fills the strip's slots from the pool of power-ups, weapons and tomes separately, each sorted
 * and then dealt out in order. Every Update drops the subscriptions of the one before and makes
 * new ones for the slots it fills. The tooltips are tied together by _clicked: a signal on it
 * hides those of all filled slots, which keeps at most the last one pressed open.
 */
#include "game/run/hud/power_ups_strip/power_ups_in_game_presenter.h"

#include "base/collections/sequences.h"
#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/hud/power_ups_strip/power_ups_in_use_view.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr float TooltipSeconds = 2;

bool IsEvolution(const IWeaponModel& weapon) {
    return weapon.WeaponData().WeaponType == WeaponType::Evolution;
}

std::string LevelText(const IPowerUpModel& powerUp) {
    // Levels count from zero, so level 0 reads as 1.
    return powerUp.IsMaxLevel() ? ToLower(ScriptLocalization::maxed_out_short())
                                : Formatter::Amount(powerUp.Level().Value() + 1);
}

} // namespace

void PowerUpsInGamePresenter::Update() {
    // Must come before the clearing, since the tooltips are hidden through the very subscriptions
    // that it drops.
    Close();
    _transientDisposer.Clear();
    ShowWeapons();
    ShowTomes();
}

void PowerUpsInGamePresenter::ShowWeapons() {
    // A weapon that has evolved is left out, even if it is still active.
    const auto isShown = [](IWeaponModel* weapon) { return weapon->IsActive() && !weapon->IsEvolved().Value(); };
    // Pairs compare by their first part, so in descending order an evolution at level 0 comes
    // before an ordinary weapon at level 7. The level decides among equals.
    const auto rank = [](IWeaponModel* weapon) { return std::pair(IsEvolution(*weapon), weapon->Level().Value()); };
    const auto weapons = SortedBy(Filtered(_powerUps.Weapons().Values(), isShown), rank, std::greater<>());

    for (std::size_t index = 0; index < _view.WeaponSlots.size(); ++index) {
        PowerUpInGameView& slot = *_view.WeaponSlots[index];
        // Slots beyond the list are hidden, and weapons beyond the slots are not shown.
        slot.InUse->SetActive(index < weapons.size());
        if (index >= weapons.size())
            continue;
        const IWeaponModel& weapon = *weapons[index];
        Fill(slot, weapon,
             IsEvolution(weapon) ? ScriptLocalization::evolution_power_up_selection() : LevelText(weapon));
    }
}

void PowerUpsInGamePresenter::ShowTomes() {
    const auto level = [](ITomeModel* tome) { return tome->Level().Value(); };
    const auto tomes = SortedBy(Filtered(_powerUps.Tomes().Values(), &ITomeModel::IsActive), level, std::greater<>());

    for (std::size_t index = 0; index < _view.TomeSlots.size(); ++index) {
        PowerUpInGameView& slot = *_view.TomeSlots[index];
        slot.InUse->SetActive(index < tomes.size());
        if (index >= tomes.size())
            continue;
        Fill(slot, *tomes[index], LevelText(*tomes[index]));
        ShowEvolutions(slot, *tomes[index]);
    }
}

void PowerUpsInGamePresenter::Fill(PowerUpInGameView& slot, const IPowerUpModel& powerUp, const std::string& level) {
    slot.Icon->SetSprite(powerUp.Data().Icon);
    slot.Level->SetText(level);
    slot.Tooltip->SetText(powerUp.Data().Name());
    // The slot is captured by reference, so it has to last until the next clearing.
    _clicked.Subscribe([&slot] { slot.Tooltip->SetVisible(false); }).AddTo(_transientDisposer);
    slot.ToolTipBtn->OnButtonClicked()
        .Subscribe([this, &slot] {
            // This hides the slot's own tooltip as well, so it has to precede the trigger; the
            // other way round, the new tooltip would vanish at once.
            _clicked.OnNext();
            slot.Tooltip->Trigger(TooltipSeconds);
        })
        .AddTo(_transientDisposer);
}

void PowerUpsInGamePresenter::ShowEvolutions(PowerUpInGameView& slot, const ITomeModel& tome) {
    const std::vector<WeaponId> combinations = _powerUps.GetPossibleEvolutionCombinations(tome.TomeId());
    for (std::size_t index = 0; index < slot.Evolutions.size(); ++index) {
        PowerUpEvolutionInGameView& evolution = *slot.Evolutions[index];
        // With two combinations and three places, the third is hidden; combinations beyond the
        // places are dropped.
        evolution.SetActive(index < combinations.size());
        if (index >= combinations.size())
            continue;
        const IWeaponModel& weapon = _powerUps.Weapon(combinations[index]);
        evolution.Icon->SetSprite(weapon.Data().Icon);
        // Tested first because an evolved weapon may be active too, and would then be coloured as
        // merely selected.
        if (weapon.IsEvolved().Value())
            evolution.SetEvolved();
        else if (weapon.IsActive())
            evolution.SetSelected();
        else
            evolution.SetMissing();
    }
}

} // namespace brackwold

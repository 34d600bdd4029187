/*
 * Builds a row for each recipe the player knows when the view is initialised, then updates the
 * ownership marks in those rows before the panel opens. The list of weapon and row pointers links
 * the two steps, so marking reaches only the rows that were built.
 */
#include "game/run/pause/evolutions_info_panel.h"

#include "engine/text/label.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_info_provider.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

// Call this once for each part: every call adds another click subscription, and these last as long
// as the component.
void EvolutionPartView::Setup(const PowerUpData& powerUp) {
    _picture->SetSprite(powerUp.Icon);
    _tooltip->SetText(powerUp.Name());
    _caption->SetText(powerUp.Name());
    _button->OnButtonClicked().Subscribe([this] { _tooltip->Trigger(); }).AddTo(Lifetime());
}

void EvolutionPartView::SetOwned(bool isOwned) {
    constexpr float MissingAlpha = 0.5f;
    constexpr float MissingCaptionAlpha = 0.7f;
    _button->SetGrey(!isOwned);
    _picture->SetGrey(!isOwned);
    _picture->SetAlpha(isOwned ? 1 : MissingAlpha);
    _caption->SetAlpha(isOwned ? 1 : MissingCaptionAlpha);
}

void EvolutionsInfoPanelPresenter::InitializeView() {
    const WeaponData* signature = _config.FindWeaponConfig(_hero.InitialWeapon());
    // The hero's starting weapon may have no config, so the null test must come first.
    const bool listsSignature = signature && KnowsSignatureRecipe(*signature);
    if (listsSignature)
        AddRecipe(*signature);
    for (const auto& [id, chapter] : _config.WeaponToUnlockChapter) {
        // The signature recipe already stands at the top, so its id is skipped here. If it did not
        // qualify there, it can still be listed through discovery like other weapons.
        if (!(listsSignature && id == signature->WeaponId) &&
            _collection.IsDiscoveredByWeaponId().GetValue(id)->Value())
            AddRecipe(_config.GetWeaponConfig(id));
    }
    View().EmptyText->SetActive(_recipes.empty());
}

void EvolutionsInfoPanelPresenter::OnBeforeOpen() {
    for (const auto& [weapon, view] : _recipes) {
        const bool hasWeapon = _pool.Weapon(weapon->WeaponId).IsActive();
        const bool hasTome = _pool.Tome(weapon->EvolutionRequirement).IsActive();
        const bool hasEvolution = _pool.Weapon(weapon->Evolution).IsActive();
        view->Weapon->SetOwned(hasWeapon);
        view->Tome->SetOwned(hasTome);
        view->Evolution->SetOwned(hasEvolution);
        // The frame needs all three parts: weapon and tome without the evolution leave it off.
        view->EvolvedFrame->SetActive(hasWeapon && hasTome && hasEvolution);
    }
}

void EvolutionsInfoPanelPresenter::AddRecipe(const WeaponData& weapon) {
    auto& view = View().Recipes->Instantiate(View().RecipeTemplate).Require<EvolutionInfoView>();
    view.Weapon->Setup(weapon);
    view.Tome->Setup(_config.GetTomeConfig(weapon.EvolutionRequirement));
    view.Evolution->Setup(_config.GetWeaponConfig(weapon.Evolution));
    // Stores addresses and no copies, so the weapon data and the row must both outlive this list.
    _recipes.emplace_back(&weapon, &view);
}

// An unlocked evolution is enough in any mode. In a playground, a weapon with the forge enabled
// counts as known too.
bool EvolutionsInfoPanelPresenter::KnowsSignatureRecipe(const WeaponData& weapon) const {
    return _modifiers.UnlockedEvolutionIds().contains(weapon.Evolution) ||
           (IsPlayground(_level.GameMode()) && weapon.ForgeEnabled);
}

} // namespace brackwold

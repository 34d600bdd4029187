/*
 * Presents the adventure's hero on the hero tile and frees that hero on the claim. OpenForTile
 * keeps the tile and whether it was reached, fills in the portrait and skills, and chooses the
 * claim button's text. Claim unlocks the hero if needed, records the progress and marks the hero
 * as saved, and that mark decides what the next opening shows. The hero itself is not kept but
 * looked up through CurrentHero each time.
 */
#include "game/modes/adventure/panels/adventure_hero_panel.h"

#include "base/format/format_text.h"
#include "engine/scene/node.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/ui/format/number_formatter.h"

#include <string>

namespace brackwold {

void AdventureHeroPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::HeroUnlock; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

// Null without a current adventure, or when the collection has no entry for its hero. Find gives a
// pointer to the stored pointer, hence the second step; callers have to check the result.
IHeroModel* AdventureHeroPanelPresenter::CurrentHero() const {
    const AdventureSettings* adventure = _model.CurrentAdventure();
    IHeroModel* const* hero = adventure ? _heroes.Heroes().Find(adventure->Hero()) : nullptr;
    return hero ? *hero : nullptr;
}

void AdventureHeroPanelPresenter::InitializeView() {
    AdventureHeroPanelView& view = View();
    view.HeroDetailsButton->OnButtonClicked()
        .Subscribe([this] {
            // Looked up at the click, not when the handler is wired, as the view outlives a change
            // of adventure. Without a hero the click does nothing and the panel stays open.
            if (IHeroModel* hero = CurrentHero()) {
                Close();
                _heroPanel.ShowHero(*hero, true, false);
            }
        })
        .AddTo(Lifetime());
    view.ClaimHeroButton->OnButtonClicked().Subscribe([this] { Claim(); }).AddTo(Lifetime());
}

// The checks go from the strongest to the weakest: a saved hero reads as claimed, an unreached
// tile names the stage to reach, and a reached one offers the claim, or to continue if the hero is
// already owned. Only the last two leave the button usable.
void AdventureHeroPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    // The hero is read at each opening: the adventure, and with it the hero, may have changed since the last.
    IHeroModel* hero = CurrentHero();
    if (!hero)
        return;
    _selectedTile = opened.Id;
    _tileReached = opened.CanSelect;
    SetupHeroDetails(*hero);
    AdventureHeroPanelView& view = View();
    const bool saved = _persistence.IsHeroSaved();
    // An owned hero is not freed again, but the way on must not end at its tile: the player moves on.
    if (saved)
        view.ClaimText->SetText(ScriptLocalization::already_claimed());
    else if (!_tileReached)
        view.ClaimText->SetText(
            FormatText(ScriptLocalization::adventure_reach_stage(), _model.GetStageNumberForTileRow(opened.Id)));
    else
        view.ClaimText->SetText(hero->IsUnlocked().Value() ? ScriptLocalization::continue_()
                                                           : ScriptLocalization::claim());
    view.ClaimHeroButton->SetInteractable(_tileReached && !saved);
    Open();
}

void AdventureHeroPanelPresenter::SetupHeroDetails(IHeroModel& hero) {
    AdventureHeroPanelView& view = View();
    view.HeroCageImage->SetSprite(hero.Data().HeroPortrait);
    view.HeroNameText->SetText(hero.Data().Name());
    view.DescriptionText->SetText(hero.Data().DescriptionWithoutDifficulty());
    // Clears the skills of the last opening, which may have been another hero's.
    view.HeroAbilityIconViews->DestroyChildren();
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills()) {
        const HeroUnlockableEffectData& effect = skill->EffectData();
        auto& icon =
            view.HeroAbilityIconViews->Instantiate("modes/adventure/hero_skill").Require<AdventureHeroSkillView>();
        icon.Frame->SetSprite(SpriteRef(effect.IsUltimate() ? "ui/tile_yellow" : "ui/tile_blue"));
        icon.Icon->SetSprite(effect.EffectIcon);
        icon.Level->SetText(Formatter::Amount(skill->UnlockLevel()));
    }
}

// Relies on the tile and the reached flag kept by OpenForTile, and checks the flag again although
// the button is disabled for an unreached tile.
void AdventureHeroPanelPresenter::Claim() {
    Close();
    View().ClaimHeroButton->SetInteractable(false);
    IHeroModel* hero = CurrentHero();
    if (!hero || !_tileReached)
        return;
    // A hero owned already skips only the unlocking. Progress and the saved mark are written
    // either way, or the player would be stuck at this tile.
    if (!hero->IsUnlocked().Value())
        hero->Unlock();
    _persistence.UpdateProgress(_selectedTile, _model.GetStageNumberForTileRow(_selectedTile), _model.AdventureId(),
                                false);
    // From here on IsHeroSaved is expected to hold, which turns the button into the disabled,
    // already claimed one at the next opening.
    _persistence.SetHeroSaved();
}

} // namespace brackwold

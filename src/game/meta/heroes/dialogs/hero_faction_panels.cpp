/*
 * Fills two panels with hero tiles: one lists the roster in a section per faction, the other is a
 * single grid for swapping the selected hero. Both build their tiles once, in InitializeView,
 * through HeroFactionView. The swap panel then only shows or hides its tiles at each opening, by
 * the faction that OpenFor has stored.
 */
#include "game/meta/heroes/dialogs/hero_faction_panels.h"

#include "base/inject/container.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/meta/heroes/views/hero_item_view.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

void HeroFactionView::Setup(std::optional<HeroFactionType> faction) {
    _header->SetActive(faction.has_value());
    // The banner and texts keep their old content, which is out of sight with the header.
    if (!faction)
        return;
    _banner->SetSprite(_factions.Factions.GetValue(*faction).Icon);
    _title->SetText(GetLocalizedName(*faction));
    _description->SetText(GetLocalizedDescription(*faction));
}

HeroItemView& HeroFactionView::AddTile() {
    return Tiles->GetNode().Instantiate("meta/heroes/item").Require<HeroItemView>();
}

void HeroFactionsPanelPresenter::InitializeView() {
    for (const HeroFactionType faction : EnumValues<HeroFactionType>()) {
        // The enum value is the index, so the view needs a section for each faction, in enum
        // order.
        HeroFactionView& section = *View().Sections.at(static_cast<std::size_t>(faction));
        section.Setup(faction);
        for (const auto& [id, hero] : _heroes.Heroes()) {
            if (hero->Faction() != faction)
                continue;
            HeroItemView& tile = section.AddTile();
            _container.CreateIn<HeroItemPresenter>(Lifetime(), tile, *hero);
            // The section's header already names the faction.
            tile.Faction->SetActive(false);
            tile.Tile->SetPassesThrough(true);
        }
        // Counts the children, so it has to follow the loop that adds the tiles.
        AddEmptyCells(*section.Tiles, section.Tiles->GetNode().ChildCount(), Lifetime());
    }
}

void HeroQuickSwapPanelPresenter::InitializeView() {
    for (const HeroId id : _heroes.HeroIdsByFaction()) {
        const IHeroModel& hero = _heroes.GetHero(id);
        HeroItemView& tile = View().Section->AddTile();
        _container.CreateIn<HeroItemPresenter>(Lifetime(), tile, hero).ShowMarks();
        tile.Tile->OnButtonClicked().Subscribe([this, &hero] { OnTileClicked(hero); }).AddTo(Lifetime());
        // Remembers the faction beside the tile, so that OnBeforeOpen can filter without asking
        // the heroes.
        _tiles.emplace_back(hero.Faction(), &tile);
    }
}

void HeroQuickSwapPanelPresenter::OpenFor(std::optional<HeroFactionType> faction) {
    // Must be set before Open, as OnBeforeOpen reads it.
    _faction = faction;
    Open();
}

void HeroQuickSwapPanelPresenter::OnBeforeOpen() {
    int shown = 0;
    for (const auto& [faction, tile] : _tiles) {
        // With no faction stored, every tile shows.
        const bool shows = !_faction || faction == _faction;
        tile->SetActive(shows);
        shown += shows ? 1 : 0;
    }
    View().Section->Setup(_faction);
    // The padding depends on how many tiles show this time, so it is bound to this opening and not
    // to Lifetime().
    AddEmptyCells(*View().Section->Tiles, shown, OpenDisposer());
}

void HeroQuickSwapPanelPresenter::OnTileClicked(const IHeroModel& hero) {
    // A locked hero only gives a message, and the panel stays open for another choice.
    if (!hero.IsUnlocked().Value())
        return _toaster.Show(ScriptLocalization::hero_locked());
    _heroes.SetSelectedHero(hero.Id());
    Close();
}

} // namespace brackwold

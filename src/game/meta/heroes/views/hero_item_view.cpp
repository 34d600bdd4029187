/*
 * Fills a hero tile with name, portrait, faction and level, and keeps its locked look current; the
 * badges for lock, selection and quest are added by ShowMarks on request. A separate helper pads a
 * grid to full rows. The subscriptions write to the view for as long as the disposer lives, so the
 * view has to last that long.
 */
#include "game/meta/heroes/views/hero_item_view.h"

#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/run/player/heroes/hero_faction_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

HeroItemPresenter::HeroItemPresenter(HeroItemView& view, const IHeroModel& hero) : _view(view), _hero(hero) {
    // The overview panel finds a tile to scroll to by this name.
    view.GetNode().SetName(std::string(EnumName(hero.Id())));
    view.HeroName->SetText(hero.Data().Name());
    view.Portrait->SetSprite(hero.Data().TilePortrait);
    view.Faction->SetSprite(_factions.Factions.GetValue(hero.Faction()).Icon);
    hero.Level().Subscribe([&view](int level) { view.Level->SetText(Formatter::LevelXShort(level)); }).AddTo(_disposer);
    hero.IsUnlocked()
        .Subscribe([&view](bool isUnlocked) {
            view.Level->SetActive(isUnlocked);
            for (Image* image : {view.Ground, view.Portrait, view.Faction})
                image->SetGrey(!isUnlocked);
        })
        .AddTo(_disposer);
}

// Call it at most once per presenter, as each call adds another set of subscriptions.
void HeroItemPresenter::ShowMarks() {
    _hero.IsUnlocked()
        .Subscribe([this](bool isUnlocked) { _view.LockedBadge->SetActive(!isUnlocked); })
        .AddTo(_disposer);
    _heroes.SelectedHeroId()
        .Subscribe([this](HeroId selected) {
            const bool isSelected = selected == _hero.Id();
            _view.SelectedMark->SetActive(isSelected);
            _view.Ground->SetSprite(SpriteRef(isSelected ? "ui/tile_blue" : "ui/tile_purple"));
        })
        .AddTo(_disposer);
    _quests.OpenQuestForHero(_hero.Id())
        .Subscribe([this](const std::string& quest) { _view.QuestMark->SetActive(!quest.empty()); })
        .AddTo(_disposer);
}

void AddEmptyCells(Widget& grid, int tileCount, IDisposer& disposer) {
    // Adds cells until the count is a multiple of the columns: 10 tiles in 4 columns get 2, and 12
    // get none. Columns must not be 0.
    for (int cells = tileCount; cells % grid.Columns() != 0; ++cells) {
        const Handle<Node> cell(grid.GetNode().Instantiate("meta/heroes/empty_cell"));
        disposer.OnDisposal([cell] {
            // The cell may already be gone, for instance along with its grid, so the handle is
            // checked first.
            if (cell)
                cell->Destroy();
        });
    }
}

} // namespace brackwold

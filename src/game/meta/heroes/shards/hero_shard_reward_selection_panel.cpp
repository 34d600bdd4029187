/*
 * Builds one choice per eligible hero, refreshes the shard cards before each opening and turns a
 * tap into the item id of that hero's shards. Tiles are made once and kept in `_cards`, while the
 * amount on them may change between openings.
 */
#include "game/meta/heroes/shards/hero_shard_reward_selection_panel.h"

#include "engine/canvas/scroll_view.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

void HeroShardRewardSelectionPanelPresenter::InitializeView() {
    for (const HeroId id : _heroes.EnabledHeroIds()) {
        const CharacterData& hero = _heroes.GetHero(id).Data();
        if (hero.Faction == HeroFactionType::Special)
            continue;
        auto& item = View().Tiles->Instantiate("meta/heroes/shard_choice").Require<HeroShardRewardSelectionItemView>();
        item.HeroName->SetText(hero.Name());
        item.Tile->OnButtonClicked().Subscribe([this, id] { SubmitHeroShardSelection(id); }).AddTo(Lifetime());
        _cards.emplace_back(id, item.Card);
    }
}

void HeroShardRewardSelectionPanelPresenter::OnBeforeOpen() {
    // The amount has to be set before the panel opens, since the cards read it here.
    for (const auto& [hero, card] : _cards)
        card->SetupView(HeroShardAmount(), hero);
    View().Scroll->ScrollTo(0);
}

void HeroShardRewardSelectionPanelPresenter::SubmitHeroShardSelection(HeroId hero) {
    // Published before closing, so that a listener who stops at the close still receives the
    // choice.
    _shardId.SetAndForceNotify(_catalog.GetHeroShardId(hero));
    Close();
}

} // namespace brackwold

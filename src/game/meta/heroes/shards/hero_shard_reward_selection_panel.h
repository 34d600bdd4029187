/*
 * Joins the panel that shows the shard choice with the model through which a caller sets the
 * amount and receives the result. The amount goes in before opening, the cards pick it up as the
 * panel opens, and a tap publishes an item id and closes the panel.
 */
#pragma once

#include "game/meta/heroes/shards/i_hero_shard_reward_selection_panel_model.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class HeroShardView;
class IHeroFeatureModel;
class ItemCatalog;
class Label;
class ReactiveButton;
class ScrollView;

class HeroShardRewardSelectionItemView final : public Component {
public:
    ReactiveButton* Tile = nullptr;
    HeroShardView* Card = nullptr;
    Label* HeroName = nullptr;

    COMPONENT(HeroShardRewardSelectionItemView, Tile, Card, HeroName);
};

class HeroShardRewardSelectionPanelView final : public PanelView {
public:
    ScrollView* Scroll = nullptr;
    Node* Tiles = nullptr;

    COMPONENT(HeroShardRewardSelectionPanelView, Scroll, Tiles);
};

/// Offers a card for every enabled hero but the special ones.
class HeroShardRewardSelectionPanelPresenter final : public PanelPresenter<HeroShardRewardSelectionPanelView>,
                                                     public IHeroShardRewardSelectionPanelModel {
public:
    std::int64_t HeroShardAmount() const override { return _amount; }
    void SetHeroShardAmount(std::int64_t amount) override { _amount = amount; }
    // Carries the catalogue id of the hero's shard item, not the HeroId.
    const ReactiveProperty<int>& HeroShardId() const override { return _shardId; }
    void SubmitHeroShardSelection(HeroId hero) override;

private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    IHeroFeatureModel& _heroes = Inject();
    const ItemCatalog& _catalog = Inject();

    std::int64_t _amount = 0;
    ReactiveProperty<int> _shardId;
    // Filled once with the tiles and walked before each opening. The pointers don't own the cards,
    // which belong to the instantiated tiles.
    std::vector<std::pair<HeroId, HeroShardView*>> _cards;
};

} // namespace brackwold

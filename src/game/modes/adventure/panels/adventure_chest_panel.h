/*
 * Declares the chest panel's widgets and the presenter that fills them. The presenter listens for
 * opened tiles from Initialize on, and wires the claim button in InitializeView. Between an
 * opening and its claim it carries the tile and the payout as its own state.
 */
#pragma once

#include "game/economy/item_dto.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventureModel;
class IAdventurePersistence;
class IChestRewardTrigger;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class ItemCatalog;

class AdventureChestPanelView final : public PanelView {
public:
    Node* Rewards = nullptr;
    ReactiveButton* ClaimButton = nullptr;

    COMPONENT(AdventureChestPanelView, Rewards, ClaimButton);
};

/// A chest of the map: what it holds, scaled to the player's progress, and for the next row the claim.
class AdventureChestPanelPresenter final : public PanelPresenter<AdventureChestPanelView> {
public:
    void Initialize() override;

private:
    void InitializeView() override;
    void OpenForTile(const AdventureOpenedTile& tile);
    void Claim();

    IAdventureMapOpenTileTriggerModel& _trigger = Inject();
    IAdventureModel& _model = Inject();
    IAdventurePersistence& _persistence = Inject();
    const ItemCatalog& _catalog = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
    ITransactionProcessor& _transactions = Inject();
    IChestRewardTrigger& _chestRewards = Inject();
    // The chest shown last. Set together with the payout, and only for a tile that the model knows
    // as a chest, so the two belong together.
    AdventureTileId _tile;
    // Already scaled: Claim must not scale it a second time.
    ItemList _payout;
};

} // namespace brackwold

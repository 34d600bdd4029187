/*
 * Shows what a chest tile holds and grants it on the claim. An opened chest tile leads to
 * OpenForTile, which scales the payout, keeps it together with the tile id and lists it; Claim
 * later works from those two kept values alone. The claim button shows only for a tile that can be
 * selected.
 */
#include "game/modes/adventure/panels/adventure_chest_panel.h"

#include "engine/scene/node.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/adventure/panels/adventure_reward_entry_view.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/format/number_formatter.h"

#include <string>

namespace brackwold {

void AdventureChestPanelPresenter::Initialize() {
    _trigger.OnTileOpened()
        .Filter([](const AdventureOpenedTile& tile) { return tile.Type == AdventureTileType::Chest; })
        .Subscribe([this](const AdventureOpenedTile& tile) { OpenForTile(tile); })
        .AddTo(Lifetime());
}

void AdventureChestPanelPresenter::InitializeView() {
    View().ClaimButton->OnButtonClicked().Subscribe([this] { Claim(); }).AddTo(Lifetime());
}

void AdventureChestPanelPresenter::OpenForTile(const AdventureOpenedTile& opened) {
    View().ClaimButton->SetVisible(opened.CanSelect);
    const AdventureTileSettings* tile = _model.TryGetTile(opened.Id);
    if (!tile || tile->TileType != AdventureTileType::Chest)
        return;
    _tile = opened.Id;
    // Scaled once per opening and kept, so that Claim hands over the same list that the player was
    // shown, even if the scaling would give other amounts by then.
    _payout = _rewards.ReplaceDTOs(tile->ChestPayout, ScalableMethod::GameRewards, true);
    // The panel is reused for each chest, so the entries of the last one must go first or the
    // lists would pile up.
    View().Rewards->DestroyChildren();
    for (const ItemDto& item : _payout) {
        const ItemData& data = _catalog.GetItem(item.Id);
        AdventureRewardEntryView::Add(*View().Rewards, OpenDisposer())
            .Setup(data.Icon, Formatter::Amount(item.Amount),
                   Formatter::GetItemDtoNameAndDescription(data, item.Amount).Name);
    }
    Open();
}

void AdventureChestPanelPresenter::Claim() {
    Close();
    // Stays hidden until OpenForTile sets it again from CanSelect, so one opening gives one claim.
    View().ClaimButton->SetVisible(false);
    const ItemList granted = _transactions.Process(TransactionData::AdventureChest(_payout), true, true, true);
    // Displays what the processor returned, not the payout that went into it.
    _chestRewards.DisplayAdventureChestRewards(granted);
    _persistence.UpdateProgress(_tile, _model.GetStageNumberForTileRow(_tile), _model.AdventureId(), false);
}

} // namespace brackwold

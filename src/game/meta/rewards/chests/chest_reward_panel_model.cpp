/*
 * Packs requests for chests into ChestRewardDto records and publishes them on _displayRequests.
 * Requests from features go out at once, while purchases wait in _purchases until ShowNextPurchase
 * releases them one by one. That method runs after a purchase is queued and after the panel
 * closes, both through subscriptions made in Initialize.
 */
#include "game/meta/rewards/chests/chest_reward_panel_model.h"

#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/gacha/i_gacha_reward_model.h"
#include "game/meta/talents/talent_data.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class RewardPanelView;

void ChestRewardPanelModel::Initialize() {
    _transactions.OnTransactionCompleted()
        .Filter([this](const TransactionData& transaction) { return IsShownHere(transaction); })
        .Subscribe([this](const TransactionData& purchase) {
            _purchases.push_back(purchase.Payout);
            ShowNextPurchase();
        })
        .AddTo(_disposer);
    // Keeps the queue moving: a purchase that completes while the panel is open waits, and this
    // closing brings it out.
    ForPanel<RewardPanelView>(_panels.OnClosed()).Subscribe([this] { ShowNextPurchase(); }).AddTo(_disposer);
}

void ChestRewardPanelModel::DisplayReceivedPowerUps(const ItemList& items, const PowerUpAnimationChestDto& chest) {
    _displayRequests.OnNext({.ChestRewardType = ChestRewardType::PowerUps,
                             .ChestVisualType = ChestVisualType::PowerUpChestReward,
                             .Items = items,
                             .AnimationChestDto = chest});
}

void ChestRewardPanelModel::DisplayReceivedItemsWithAd(const ItemList& items, AdPlacement placement,
                                                       std::function<void()> onAdWatched, int multiplier) {
    // ChestRewardType is not named, so it keeps the dto's default, Iaps.
    _displayRequests.OnNext({.ChestVisualType = ChestVisualType::Iron,
                             .Items = items,
                             .AdPlacement = placement,
                             .AdRewardMultiplier = multiplier,
                             .RewardsDoubledWithAdCallback = std::move(onAdWatched)});
}

void ChestRewardPanelModel::DisplayGachaChestRewards(const ItemList& items, IGachaRewardModel& gacha) {
    // The gacha model picks the look, and is told whether the chest is empty. The dto holds a bare
    // pointer to it, so it must live as long as the request is in use.
    _displayRequests.OnNext({.ChestRewardType = ChestRewardType::Gacha,
                             .ChestVisualType = gacha.GetChestVisualType(items.empty()),
                             .Items = items,
                             .GachaReward = &gacha});
}

void ChestRewardPanelModel::DisplayTalentOfferRewards(const OrderedDictionary<const TalentData*, int>& talents) {
    std::vector<SpriteReward> tiles;
    tiles.reserve(talents.size());
    // A talent with 2 levels becomes a tile with Amount 2.
    for (const auto& [talent, levels] : talents)
        tiles.push_back({talent->Icon(_effects), ToTile(talent->Rarity), levels});
    _displayRequests.OnNext({.ChestVisualType = ChestVisualType::Chapter, .Sprites = std::move(tiles)});
}

void ChestRewardPanelModel::Display(ChestVisualType look, const ItemList& items) {
    _displayRequests.OnNext({.ChestVisualType = look, .Items = items});
}

/// Heroes, passes and talent offers are presented by their own features.
bool ChestRewardPanelModel::IsShownHere(const TransactionData& transaction) const {
    // The test for an empty payout has to come before front() below, which needs at least one
    // item.
    if (transaction.Source != TransactionSource::IapPurchase || transaction.Payout.empty())
        return false;
    const Item& first = _catalog.GetItem(transaction.Payout.front().Id).Item;
    // The first item decides for the whole payout.
    return first.ItemType != ItemType::Heroes && !first.Is(CustomItemType::BattlePass) &&
           !first.Is(CustomItemType::TalentSelectionOffer);
}

void ChestRewardPanelModel::ShowNextPurchase() {
    if (_purchases.empty() || _panels.IsOpen<RewardPanelView>())
        return;
    // Taken off the queue before Display, so that a call back into this method during the request
    // cannot show the same payout twice.
    const ItemList payout = std::move(_purchases.front());
    _purchases.pop_front();
    Display(ChestVisualType::Chapter, payout);
}

} // namespace brackwold

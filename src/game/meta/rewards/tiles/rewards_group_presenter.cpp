/*
 * Turns a list of rewards into tiles. SetupClaimableRewards clears the old tiles, puts the rewards
 * in display order, and has each new tile show its item; gear then swaps the amount for a level,
 * and the claimed mark comes last. The order of these steps matters, since several of them write
 * the same title. The tweens that pop the tiles in belong to the current filling and end when the
 * next one begins.
 */
#include "game/meta/rewards/tiles/rewards_group_presenter.h"

#include "engine/scene/node_tweens.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/rewards/tiles/reward_group_view.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/ui/format/inline_sprites.h"
#include "game/ui/format/number_formatter.h"

#include <algorithm>
#include <string>

namespace brackwold {

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float FirstPopDelay = 0.5f;
// Tile n, counted from 0, starts at 0.5 + 0.1 * n seconds: the third one starts at 0.7 and is full
// size at 1.2.
constexpr float PopInterval = 0.1f;

bool IsGear(const Item& item) {
    return item.ItemType == ItemType::Equipment || item.ItemType == ItemType::Jewels;
}

/// A claimed tile is grey, gear included, so that a claimed medal or message reads claimed in every tile; gear keeps
/// its level in place of the check mark.
void MarkClaimed(RewardItemView& tile, const Item& item, ItemClaimedDisplayType claimed) {
    // Set in either case, so an unclaimed tile is expressly put back in colour.
    tile.SetBlackAndWhite(claimed == ItemClaimedDisplayType::BlackAndWhite);
    // With Checkmark, a tile of 50 coins shows the mark instead of its amount. Hero cards are left
    // out because their amount is on the card and their title is blank.
    if (claimed == ItemClaimedDisplayType::Checkmark && !IsHeroCard(item) && !IsGear(item))
        tile.SetTitle(InlineSprites::Checkmark);
}

} // namespace

void RewardsGroupPresenter::ShowJewelLevel(RewardItemView& tile, const ItemData& data, int level) const {
    // A jewel's icon and rarity both depend on its level. Without a config entry or a level above
    // 0, the tile keeps what ShowItem gave it.
    if (const JewelData* jewel = _jewels.Find(data.Item.JewelType); jewel && level > 0) {
        tile.SetIcon(jewel->GetIcon(level));
        tile.SetRarity(jewel->GetRarity(level));
        tile.SetTitle(Formatter::Amount(level));
    }
}

void RewardsGroupPresenter::ShowEquipmentLevel(RewardItemView& tile, const ItemData& data) const {
    // An item takes its slot's level, up to what its rarity allows, as it would once worn.
    if (const EquipmentData* item = _equipmentConfig.FindItem(data.Item.EquipmentId)) {
        // With a cap of 30, a slot at level 42 shows 30 and one at level 12 shows 12. The value is
        // read once, so the tile does not follow later upgrades.
        const int level =
            std::min(_equipmentConfig.GetLevelCap(data.Item.EquipmentRarity), _equipment.SlotLevel(item->Type).Value());
        tile.SetTitle(Formatter::Amount(level));
    }
}

void RewardsGroupPresenter::SetupClaimableRewards(const ItemList& rewards, ItemClaimedDisplayType claimed,
                                                  bool animate) {
    // Ends the running pops before their tiles are destroyed, as these tweens scale the nodes of
    // those tiles.
    _filling.Clear();
    _view.Clear();
    float delay = FirstPopDelay;
    for (const ItemDto& reward : InDisplayOrder(rewards)) {
        const ItemData& data = _catalog.GetItem(reward.Id);
        RewardItemView& tile = _view.AddReward();
        tile.ShowItem(data, reward.Amount);
        if (data.Item.ItemType == ItemType::Jewels)
            ShowJewelLevel(tile, data, reward.Level);
        else if (data.Item.ItemType == ItemType::Equipment)
            ShowEquipmentLevel(tile, data);
        // After the level, which would otherwise overwrite the check mark of a tile that gets one.
        MarkClaimed(tile, data.Item, claimed);
        // Tests the list as it was given, not the tiles: two entries of the same currency merge
        // into one tile, which still pops in.
        if (animate && rewards.size() > 1) {
            const Tween pop = TweenScale(tile.GetNode(), 1, PopSeconds).From(0).SetEase(Ease::OutBack);
            // Runs on unscaled time, so the game's time scale does not slow the pop. The disposer
            // lets the next filling cancel it.
            pop.SetDelay(delay).SetUnscaled().AddTo(_filling);
        }
        delay += PopInterval;
    }
}

// Sorts the rewards into three lists and joins them. For example, 50 coins, a rare sword, hero
// shards, 30 coins and an epic ring become ring, sword, shards and 80 coins.
ItemList RewardsGroupPresenter::InDisplayOrder(const ItemList& rewards) const {
    ItemList ordered;
    ItemList shards;
    ItemList others;
    for (const ItemDto& reward : rewards) {
        const Item& item = _catalog.GetItem(reward.Id).Item;
        (IsGear(item) ? ordered : item.ItemType == ItemType::HeroShards ? shards : others).push_back(reward);
    }
    // Stable, so gear of equal rarity keeps the order in which it was given.
    std::ranges::stable_sort(ordered, std::greater(),
                             [this](const ItemDto& gear) { return _catalog.GetItem(gear.Id).Item.EquipmentRarity; });
    // Shards are not summed, nor is gear: two entries for the same hero make two tiles.
    std::ranges::copy(shards, std::back_inserter(ordered));
    std::ranges::copy(SumById(others), std::back_inserter(ordered));
    // The minimum keeps a short list from growing. A cut takes from the end, so the summed items
    // go first and the rarest gear last.
    ordered.resize(std::min(ordered.size(), MaxRewardDisplayAmount));
    return ordered;
}

} // namespace brackwold

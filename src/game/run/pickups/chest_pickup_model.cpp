/*
 * Turns a picked-up chest into rewards and shows them. A task waits until the screen is free,
 * counts the rewards and draws the options; then the chest's type decides. A power-up chest
 * upgrades weapons and tomes or gives coins, while the goblin's pays out an item or falls back to
 * power-ups. Rewards are granted before they are shown, so they do not depend on the display.
 */
#include "game/run/pickups/chest_pickup_model.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/app/stats/i_stat.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/loot_goblin/loot_goblin_determination_model.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void ChestPickupModel::PickUpChest(EnemyDropItemType chestType, int rewardAmount) {
    // Checked outside the task, so a wrong type throws straight to the caller.
    if (chestType != EnemyDropItemType::Chest && chestType != EnemyDropItemType::LootGoblinChest)
        throw std::out_of_range("chestType");
    OpenWhenFree(chestType, rewardAmount).Forget();
}

Task<> ChestPickupModel::OpenWhenFree(EnemyDropItemType chestType, int rewardAmount) {
    // Looks again each frame. The options are drawn only after the queued upgrades are done, so
    // they take those choices into account.
    while (_panels.AnyPanelsOpen().Value() || _selection.QueuedUpgradesCount().Value() > 0)
        co_await NextFrame();

    const int count = CountRewards(rewardAmount);
    const LevelUpSelectionData selection = _selection.GenerateLevelUpOptions(count, true);
    if (chestType == EnemyDropItemType::Chest)
        OpenPowerUpChest(count, selection);
    else
        OpenLootGoblinChest(count, selection);
}

int ChestPickupModel::CountRewards(int rewardAmount) {
    // An amount of 0 means that the chest names none, and the config picks one from a random roll.
    const int count = rewardAmount != 0 ? rewardAmount : _config.ChestAmountFor(_random.Next(0, 100));
    // The extra reward can also come on top of a fixed amount. With a stat of 0.25, a draw of 0.1
    // turns 3 rewards into 4, and a draw of 0.6 leaves them at 3.
    return _stats.Get(StatType::ExtraUpgradeFromBossChestChance).Value() > _random.Value() ? count + 1 : count;
}

void ChestPickupModel::OpenPowerUpChest(int count, const LevelUpSelectionData& selection) {
    ItemList items;
    PowerUpAnimationChestDto chest;
    for (int index = 0; index < count; ++index) {
        // Choosing and upgrading take turns, so a power-up that has just reached its highest level
        // is no longer drawn as an extra. Coins stand in when nothing can be upgraded.
        if (IPowerUpModel* powerUp = ChooseReward(index, selection))
            items.push_back(Upgrade(*powerUp, chest));
        else
            items.push_back(_catalog.Currency(CurrencyType::Coins, _rewards.GiveCoinStash()));
    }
    // With auto-select on, the upgrades have still been applied, and only the display is left out.
    if (!_selection.EnableAutoSelect())
        _chestTrigger.DisplayReceivedPowerUps(items, chest);
}

IPowerUpModel* ChestPickupModel::ChooseReward(int index, const LevelUpSelectionData& selection) {
    // The first rewards take the options in order. With 5 rewards and 3 options, indexes 3 and 4
    // go on to a random pick among those below their highest level, which may repeat one.
    if (IPowerUpModel* const* option = FindAt(selection.GeneratedOptions, index))
        return *option;
    const auto upgradable = Filtered(selection.GeneratedOptions, std::not_fn(&IPowerUpModel::IsMaxLevel));
    return upgradable.empty() ? nullptr : _random.Pick(upgradable);
}

ItemDto ChestPickupModel::Upgrade(IPowerUpModel& powerUp, PowerUpAnimationChestDto& chest) {
    if (_level.GameMode() == GameMode::GuildMission)
        powerUp.MaxOut();
    else
        powerUp.Upgrade();
    // Reached only when something was upgraded, so a chest of nothing but coins leaves the flag at
    // its default.
    chest.IsPlayerMaxedOut = false;

    const auto* weapon = dynamic_cast<const IWeaponModel*>(&powerUp);
    // The last test keeps a weapon that is upgraded twice by one chest from being listed twice.
    if (weapon && !weapon->WeaponData().CanEvolve() && !Contains(chest.PossibleEvolutionWeapons, weapon->WeaponId()))
        chest.PossibleEvolutionWeapons.push_back(weapon->WeaponId());

    // What is not a weapon must be a tome: the cast to a reference throws for anything else.
    const ItemData& item = weapon ? _catalog.GetPowerUp(weapon->WeaponId())
                                  : _catalog.GetPowerUp(dynamic_cast<const ITomeModel&>(powerUp).TomeId());
    return {item.Id, 1, powerUp.Level().Value()};
}

void ChestPickupModel::OpenLootGoblinChest(int count, const LevelUpSelectionData& selection) {
    const auto reward = _lootGoblinConfig.GetRandomReward(selection.CanUpgradeAny(), _random);
    // No reward drawn is treated like an upgrade, and the count and options already made are used.
    if (!reward || reward->Type == LootGoblinRewardType::Upgrade) {
        OpenPowerUpChest(count, selection);
        return;
    }
    if (!reward->Item) {
        _logger.Error("LootGoblinRewardDto.Item is null!");
        return;
    }

    const ItemDto item = _scalableRewards.ReplaceDTOs(*reward->Item, ScalableMethod::GameRewards, true);
    const ItemList payout = Grant(item);
    // Paid and kept: a wave played again after the game dies brings the goblin no more.
    _goblin.DisableIsNeedToSpawn();
    // The callback keeps its own copies of the item and the payout, since these locals are gone
    // when the ad ends.
    _chestTrigger.DisplayReceivedItemsWithAd(
        payout, AdPlacement::LootGoblinChest, [this, item, payout] { MultiplyLoot(item, payout).Forget(); },
        _lootGoblinConfig.RewardWithAdMultiplier);
}

// Takes its arguments by value, because the coroutine goes on after the callback that started it
// has returned.
Task<> ChestPickupModel::MultiplyLoot(ItemDto item, ItemList payout) {
    // The first payout counts as one share. With a multiplier of 3 and 50 coins already paid,
    // another 50 * 2 = 100 are granted, and the list below shows 50 * 3 = 150.
    const int multiplier = _lootGoblinConfig.RewardWithAdMultiplier;
    // Granted at once: the save that follows the ad's reward must hold it. Only its showing waits for the chest to go.
    Grant({item.Id, item.Amount * (multiplier - 1)});
    _chestTrigger.Close();
    co_await NextFrame();

    for (ItemDto& shown : payout)
        shown = {shown.Id, shown.Amount * multiplier};
    _chestTrigger.DisplayReceivedItems(payout);
}

ItemList ChestPickupModel::Grant(const ItemDto& item) {
    return _transactions.Process(TransactionData::Receive(item, TransactionSource::LevelReward));
}

} // namespace brackwold

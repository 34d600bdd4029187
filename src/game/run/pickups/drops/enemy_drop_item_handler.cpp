/*
 * Routes a collected drop to the model that its kind affects: experience, health, coins, guild
 * points or chests. A drop from the field is first taken off it, then applied, then announced as
 * an event. The two chest calls with an amount go straight to the chest model, so they despawn
 * nothing and raise no event here.
 */
#include "game/run/pickups/drops/enemy_drop_item_handler.h"

#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/pickups/drops/enemy_drop_item_view.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

void EnemyDropItemHandler::PickUpItem(EnemyDropItemView& view) {
    // Resetting the view enables its collider again, so the drop stays on the field and can be
    // collected later. It is neither despawned nor announced.
    if (_health.IsDead().Value() && _level.GameMode() != GameMode::GuildMission) {
        view.Reset();
        return;
    }
    // Read before the despawn, because the view then goes back to its pool and may start a new
    // life as another drop.
    const EnemyDropItemType type = view.ItemType();
    _spawner.Despawn(view);
    Apply(type);
    // Comes last, so that subscribers run after the drop's effect has been started.
    _events.OnPickedUpItem().OnNext(type);
}

void EnemyDropItemHandler::PickUpChest(int amount) {
    _chests.PickUpChest(EnemyDropItemType::Chest, amount);
}

void EnemyDropItemHandler::PickUpLootGoblinChest(int amount) {
    _chests.PickUpChest(EnemyDropItemType::LootGoblinChest, amount);
}

void EnemyDropItemHandler::Apply(EnemyDropItemType type) {
    switch (type) {
    case EnemyDropItemType::XpSmall:
    case EnemyDropItemType::XpMedium:
    case EnemyDropItemType::XpLarge:
        // The three sizes differ only in the amount that the config lists under each type.
        _playerLevel.AddExperience(_config.ItemsById.GetValue(type).Amount);
        _audio.PlaySfx(SfxClipType::PickUpItem);
        return;
    case EnemyDropItemType::Health:
        _health.ApplyHealthPotion();
        _hero.HealFx().Play();
        _audio.PlaySfx(SfxClipType::Heal);
        return;
    case EnemyDropItemType::CoinOne:
        _rewards.PickUpCoin();
        _audio.PlaySfx(SfxClipType::Coin);
        return;
    case EnemyDropItemType::GuildEventPoints:
        _rewards.PickUpGuildEventPoints(_config.ItemsById.GetValue(type).Amount);
        _audio.PlaySfx(SfxClipType::PickUpItem);
        return;
    case EnemyDropItemType::Chest:
    // No amount is passed, so the interface's default of 0 applies and the count is rolled.
    case EnemyDropItemType::LootGoblinChest: _chests.PickUpChest(type); return;
    case EnemyDropItemType::None: break;
    }
    throw std::out_of_range("There is no such drop");
}

} // namespace brackwold

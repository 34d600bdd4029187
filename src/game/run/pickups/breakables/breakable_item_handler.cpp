/*
 * Turns a collected crystal into its effect, or into lucky wheel currency. PickUpItem takes the
 * crystal off the field and then either pays out a token or passes the kind to Activate, which
 * starts the effect, counts it in the collection and tells the rest of the run. Timed effects are
 * run by the models they are handed to, so this class keeps no clock of its own.
 */
#include "game/run/pickups/breakables/breakable_item_handler.h"

#include "base/inject/container.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/localisation/script_localization.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/online/i_server_time_provider.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/enhancers/enhancer_stat_model.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"
#include "game/run/pickups/i_coin_rush_pick_up_model.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/player/companions/dragon/dragon_companion_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/format/colors.h"

namespace brackwold {

using enum BreakableItemType;

void BreakableItemHandler::Initialize() {
    // StartEffect reads these models, so they must exist before the first crystal is picked up.
    for (const auto& [type, item] : _config.ItemsById)
        _stats.Add(type, &_container.Create<EnhancerStatModel>(item.Stats));

    // With a wave count of 10, the event that carries wave number 9 passes the filter and clears
    // the effects.
    _events.OnWaveComplete()
        .Filter([this](const WaveCompleteEvent& wave) { return wave.WaveNumber + 1 == _level.WaveCount(); })
        .Subscribe([this] { ClearEffects(); })
        .AddTo(_disposer);
}

bool BreakableItemHandler::IsAppliedOnContact(const IPickUpItemView& view) const {
    // The cast is unchecked, so callers must pass crystals only. The same holds for PickUpItem.
    return static_cast<const BreakableItemView&>(view).ItemType() == FireBreath;
}

void BreakableItemHandler::PickUpItem(IPickUpItemView& view) {
    // A dead hero collects nothing. Turning the pick-up collider on again leaves the crystal there
    // to be collected later.
    if (_health.IsDead().Value()) {
        view.SetPickedUpState(false);
        return;
    }

    auto& crystal = static_cast<BreakableItemView&>(view);
    const Vec2 position = crystal.Transform().Position();
    // Reset leaves the item type alone, so it can still be read below.
    crystal.Reset();
    // Tokens pay out currency only: they skip Activate, so they add nothing to the collection and
    // raise no pick-up event.
    if (crystal.ItemType() == EventLuckyWheelNormal) {
        _rewards.AddRewards(CurrencyType::EventLuckyWheelCurrencyNormal, 1, false);
    } else if (crystal.ItemType() == EventLuckyWheelRare) {
        // Marked for the day as it is picked up, so a wave played again brings no other.
        _rewards.AddKeptRewards(CurrencyType::EventLuckyWheelCurrencyRare, 1);
        _wheel.SetRareBreakableSpawnedToday(_serverTime.LastReceivedTime().Value());
    } else {
        Activate(crystal.ItemType(), position);
    }
}

void BreakableItemHandler::ActivateBreakable(BreakableItemType type) {
    Activate(type, _hero.Position());
}

void BreakableItemHandler::Activate(BreakableItemType type, Vec2 position) {
    // The effect starts first because the event carries its length. If it throws, nothing is
    // counted or announced.
    const float seconds = StartEffect(type, position);
    _collection.IncrementCount(type);
    _events.OnBreakableItemPickup().OnNext({type, seconds});
}

float BreakableItemHandler::StartEffect(BreakableItemType type, Vec2 position) {
    // Looked up before the switch, so even a kind that uses no stats, such as Shockwave, needs its
    // entry in the config.
    const EnhancerStatModel& stats = *_stats.GetValue(type);
    switch (type) {
    case Shockwave: _hero.ShockWaveView().EmitShockWave(); return 0;
    case Shield:
        _audio.PlaySfx(SfxClipType::ShieldPickUp);
        _shield.ActivateShieldFor(stats.Duration(), _config.ItemsById.GetValue(type).ShieldWarningEndDuration);
        return stats.Duration();
    case Freeze:
        _audio.PlaySfx(SfxClipType::FreezeWave);
        FreezeEnemies(stats.Duration());
        return stats.Duration();
    case GoldRush:
        _audio.PlaySfx(SfxClipType::GoldRushPickUp);
        _coinRush.ActivateFor(stats.Duration());
        Announce(type, Colors::CoinRush);
        return stats.Duration();
    case FireBreath:
        // The only effect that uses the position: the dragon starts from where the crystal lay, or
        // from the hero when the kind was activated directly.
        _dragon->ActivateFor(position, stats.GetCurrentEffectValue(StatType::WeaponDamage), stats.Duration(),
                             stats.GetCurrentEffectValue(StatType::WeaponArea));
        return stats.Duration();
    case Rage: {
        // The player's stat is a factor, not an addition: 8 seconds at 1.25 give 10, and 1 changes
        // nothing. The result is returned too, so the event reports the length really used.
        const auto seconds =
            static_cast<float>(stats.Duration() * _playerStats.Get(StatType::ExtraRageDuration).Value());
        _audio.PlaySfx(SfxClipType::RagePickUp);
        _enhancers.BreakableEnhanceModel().ActivateFor(seconds);
        return seconds;
    }
    case Magnet:
        _audio.PlaySfx(SfxClipType::MagnetPickUp);
        _magnet.InitiateOneTimeMagnetism();
        Announce(type, Colors::Magnet);
        return 0;
    case UltimateActivate: _ultimate.FullCharge(); return 0;
    // Wheel tokens have no case here, as PickUpItem pays them out before it would call Activate.
    default: throw std::out_of_range("This kind of crystal has no effect");
    }
}

void BreakableItemHandler::FreezeEnemies(float seconds) {
    const EnemyHitDto frost{.Source = DamageSourceType::FreezeBreakableItem,
                            .StatusEffectDtos = StatusEffectDto::Freeze(seconds, 1)};
    // Loops over a copy, so a hit that changes the spawner's list cannot upset the iteration.
    for (const SpawnedEnemy& enemy : std::vector(_enemies.SpawnedEnemies())) {
        if (!enemy.Model->IsDead())
            enemy.Model->Hit(frost);
    }
}

void BreakableItemHandler::Announce(BreakableItemType type, Color color) {
    _floatingTexts.Announce(_hero.Position(), Translate(_config.ItemsById.GetValue(type).NameKey), color);
}

void BreakableItemHandler::ClearEffects() {
    _shield.Deactivate();
    _coinRush.Deactivate();
    _enhancers.BreakableEnhanceModel().Deactivate();
    _dragon->Deactivate();
    _ultimate.Deactivate();
    // Sent for each kind, running or not, so listeners must cope with a kind that was never
    // started.
    for (const BreakableItemType type : EnumValues<BreakableItemType>())
        _events.DisablePickup().OnNext(type);
}

} // namespace brackwold

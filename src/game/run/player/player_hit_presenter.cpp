/*
 * Turns hits on the hero, and the burning and poison its view reports, into lost health, a short
 * change of material and a sound. A hit arrives through the view's event and must pass the checks
 * and the evasion roll in OnHit before it costs anything. Burn and poison are polled on each tick
 * and run on countdowns of their own, with no evasion roll. Both paths end in ApplyDamage and
 * ShowHit.
 */
#include "game/run/player/player_hit_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/effects_config.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/views/player_floating_text_view.h"
#include "game/run/player/views/reflect_damage_view.h"

namespace brackwold {

namespace {

constexpr float FlashSeconds = 0.1f;
constexpr Vec2 EvadedTextOffset{0, 2};
constexpr float EvadedTextSeconds = 0.3f;

} // namespace

void PlayerHitPresenter::Initialize() {
    // The first poison damage comes a whole interval after the poisoning, whereas a burn hurts on
    // its first tick.
    _timeToNextPoisonTick = _config.PoisonDamageRateOfFire;
    _view.OnDamaged().Subscribe([this](const PlayerHitDto& hit) { OnHit(hit); }).AddTo(_disposer);
    _reflectDamageStat.Current()
        .Subscribe([this](double share) { _view.ReflectDamageView().SetActive(share > 0); })
        .AddTo(_disposer);
    // Death cuts short the poison that lingers after contact.
    _health.IsDead().IfTrue().Subscribe([this] { _timeToNextPoisonClear = 0; }).AddTo(_disposer);
}

void PlayerHitPresenter::OnHit(const PlayerHitDto& hit) {
    // TryEvade comes last, so a dead hero or a finished wave neither uses up a roll nor spawns a
    // text.
    if (_health.IsDead().Value() || !_level.WaveInProgress() || TryEvade())
        return;
    if (hit.Source == PlayerDamageSource::Enemy)
        TakeHit(*hit.Enemy);
    else
        TakeHit(*hit.EnvironmentEffect);
    ShowHit(PlayerMaterialType::Hit, SfxClipType::PlayerHit);
    _view.Damaged();
}

bool PlayerHitPresenter::TryEvade() {
    // A stat of 0.8 gives a 0.2 chance to evade; a stat of 0 evades everything, without a text.
    const float chance = 1 - static_cast<float>(_evasionStat.Value());
    if (!_random.Proc(chance))
        return false;
    // A hero whom nothing can hit would be buried in texts.
    if (chance < 1) {
        _floatingTexts.Spawn(_view.Position() + EvadedTextOffset, ScriptLocalization::evaded(), HeroAnnouncementColor,
                             EvadedTextSeconds);
    }
    return true;
}

void PlayerHitPresenter::TakeHit(EnemyView& enemy) {
    const float damage = enemy.Model().GetAttackDamage();
    ApplyDamage(damage);

    // Taken from the enemy's full attack damage, not from the health lost: 20 damage at a share of
    // 0.25 sends back 5.
    const float reflected = damage * static_cast<float>(_reflectDamageStat.Value());
    if (reflected > 0)
        _view.ReflectDamageView().ReflectDamage(reflected);

    if (_random.Proc(static_cast<float>(_freezeChanceStat.Value()))) {
        EnemyHitDto freeze;
        freeze.Source = DamageSourceType::FreezeAttackingEnemies;
        freeze.StatusEffectDtos = StatusEffectDto::Freeze(_effects.DefaultFreezeDuration, 1);
        enemy.ApplyDamage(freeze);
    }
}

void PlayerHitPresenter::TakeHit(const PlayerEnvironmentEffectView& hazard) {
    // Instant damage is an amount of health; other effects give a share of the maximum, so 0.1 of
    // 200 costs 20.
    const bool isShareOfHealth = hazard.EffectType() != EnvironmentEffectType::InstantDamage;
    if (hazard.Damage() > 0)
        ApplyDamage(hazard.Damage() * (isShareOfHealth ? _health.MaxHealth() : 1));
}

void PlayerHitPresenter::Tick() {
    const float seconds = _time.DeltaTime();
    // A burn countdown resting at 0 would otherwise charge the hero in a frame where no time
    // passed.
    if (seconds <= 0)
        return;
    TickBurn(seconds);
    TickPoison(seconds);
}

void PlayerHitPresenter::TickBurn(float seconds) {
    if (!_view.IsBurning()) {
        // Makes the next burn hurt at once instead of waiting out an old interval.
        _timeToNextBurnTick = 0;
        return;
    }
    _timeToNextBurnTick -= seconds;
    if (_timeToNextBurnTick > 0)
        return;
    _timeToNextBurnTick = _config.BurnDamageRateOfFire;
    ApplyDamage(_health.MaxHealth() * _config.BurnHealthPercentDamage);
    ShowHit(PlayerMaterialType::Hit, SfxClipType::PlayerBurn);
}

void PlayerHitPresenter::TickPoison(float seconds) {
    if (_view.IsPoisoned())
        _timeToNextPoisonClear = _config.PoisonTimeToClear + seconds;
    if (_timeToNextPoisonClear <= 0) {
        _timeToNextPoisonTick = _config.PoisonDamageRateOfFire;
        return;
    }
    _timeToNextPoisonClear -= seconds;
    _timeToNextPoisonTick -= seconds;
    if (_timeToNextPoisonTick > 0)
        return;
    _timeToNextPoisonTick = _config.PoisonDamageRateOfFire;
    ApplyDamage(_health.MaxHealth() * _config.PoisonHealthPercentDamage);
    ShowHit(PlayerMaterialType::Poison, SfxClipType::PlayerPoison);
}

void PlayerHitPresenter::ApplyDamage(float damage) {
    // Burn and poison ticks don't check the wave themselves, so their damage is dropped here
    // between waves.
    if (_level.WaveInProgress())
        _health.ApplyDamage(damage);
}

void PlayerHitPresenter::ShowHit(PlayerMaterialType material, SfxClipType sound) {
    // Ends the previous flash, which would otherwise restore the default material in the middle of
    // this one.
    StopTasks();
    Flash(material).Forget();
    _audio.PlaySfx(sound);
}

Task<> PlayerHitPresenter::Flash(PlayerMaterialType material) {
    _view.HumanoidAnimation().SetMaterial(material);
    co_await AwaitSeconds(FlashSeconds);
    _view.HumanoidAnimation().SetMaterial(PlayerMaterialType::Default);
}

} // namespace brackwold

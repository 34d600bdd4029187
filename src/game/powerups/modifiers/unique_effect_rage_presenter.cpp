/*
 * Turns game conditions into rage. Initialize ties each condition to one toggleable effect through
 * RageWhile, which switches the effect and announces its start. The aura does not follow the
 * single conditions but the pool's combined flag, so it keeps playing while one rage ends and
 * another goes on.
 */
#include "game/powerups/modifiers/unique_effect_rage_presenter.h"

#include "base/reactive/combine.h"
#include "engine/particles/particle_emitter.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_weapon_references.h"
#include "game/ui/format/colors.h"

namespace brackwold {
namespace {

constexpr float LowHealthFraction = 0.4f;

} // namespace

void UniqueEffectRagePresenter::Initialize() {
    _modifiers.AnyRageEffectsActive().Subscribe([this](bool isRaging) { ShowAura(isRaging); }).AddTo(_disposer);

    // The toggleable may exist without the effect having been granted, so the grant is tested
    // before health is watched.
    if (_modifiers.HasUniqueEffect(UniqueEffectType::KnightSetRage))
        RageWhile(IsLowOnHealth(), *_modifiers.ToggleableUniqueEffects().GetValue(UniqueEffectType::KnightSetRage));
    RageWhile(IsFinishingWave(), _modifiers.FinalRageEffect());
    RageWhile(_enhancers.BreakableEnhanceModel().IsActive(), _modifiers.PickUpRageEffect());
    if (IToggleableEffect* potion = _modifiers.PotionEffects().GetValueOrDefault(PotionType::Rage))
        RageWhile(_enhancers.EnhanceModel().GetValue(PotionType::Rage)->IsActive(), *potion);
}

void UniqueEffectRagePresenter::ShowAura(bool isRaging) {
    // A first value of false must not create the aura.
    if (!_aura && !isRaging)
        return;
    if (!_aura)
        _aura = &InstantiateOnHero(_scope, "powerups/rage_aura").Require<ParticleEmitter>();
    _aura->SetPlaying(isRaging);
}

Observable<bool> UniqueEffectRagePresenter::IsLowOnHealth() const {
    const auto isLow = [this](float health, bool isDead) {
        // With a maximum health of 200 the limit is 80, so 79 counts as low and 81 does not.
        return !isDead && health < LowHealthFraction * _health.MaxHealth();
    };
    return CombineLatest(isLow, _health.CurrentHealth(), _health.IsDead()).SamplePerFrame();
}

Observable<bool> UniqueEffectRagePresenter::IsFinishingWave() const {
    // The wave time serves as the trigger only; its value is not used, and the state is read
    // afresh each time.
    return _levelModel.WaveTime().Map([this] {
        return _levelModel.WavePhase() == WavePhaseType::FinishThem && _levelModel.WaveInProgress() &&
               !_health.IsDead().Value();
    });
}

void UniqueEffectRagePresenter::RageWhile(const Observable<bool>& condition, IToggleableEffect& effect) {
    const auto setRage = [this, &effect](bool isRaging) {
        effect.SetEnabled(isRaging);
        if (isRaging)
            _floatingTexts.Announce(_hero.Position(), "Rage", Colors::RedText);
    };
    // The wave condition is evaluated again whenever the time changes. Without
    // DistinctUntilChanged the text would be announced again for every repeated true.
    condition.DistinctUntilChanged().Subscribe(setRage).AddTo(_disposer);
}

} // namespace brackwold

/*
 * Starts the effects of a potion and reacts when they begin and end. Initialize() makes a stat
 * model for each configured potion and subscribes to the boosts. UsePotion() takes the duration
 * from that model and starts the shield or a boost, whose IsActive() then drives the modifiers,
 * the defence effect and the zoom. The shockwave has its own timed loop beside its boost.
 */
#include "game/run/pickups/potions/potions_handler.h"

#include "base/inject/container.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/enhancers/enhancer_stat_model.h"
#include "game/run/pickups/enhancers/i_enhancer_model_pool.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

constexpr float ShieldWarningSeconds = 3;
constexpr float ZoomSeconds = 0.5f;
/// Lets a wave that is due at the very end leave as well.
constexpr float LastWaveLeeway = 0.1f;

} // namespace

void PotionsHandler::Initialize() {
    for (const PotionData& potion : _config.Potions) {
        _stats.Add(potion.Type, &_container.Create<EnhancerStatModel>(potion.Stats));
        // The subscription keeps a reference to the entry, so the config's Potions must stay in
        // place while it lives.
        if (potion.IsToggleableModifierPotion)
            Boost(potion.Type)
                .IsActive()
                .Subscribe([this, &potion](bool isActive) { SetEffectsEnabled(potion, isActive); })
                .AddTo(_disposer);
    }
    Boost(PotionType::Defence).IsActive().Subscribe([this](bool isActive) { ShowDefence(isActive); }).AddTo(_disposer);
    Boost(PotionType::Rage)
        .IsActive()
        .Changes()
        .Subscribe([this](bool isActive) { ZoomForRage(isActive); })
        .AddTo(_disposer);
}

void PotionsHandler::UsePotion(PotionType type) {
    // Needs a type that the config lists, as others get no model in Initialize().
    const float seconds = _stats.GetValue(type)->Duration();
    if (type == PotionType::Shield)
        _shield.ActivateShieldFor(seconds, ShieldWarningSeconds);
    else
        Boost(type).ActivateFor(seconds);

    switch (type) {
    case PotionType::Shield: _audio.PlaySfx(SfxClipType::ShieldPickUp); break;
    case PotionType::Rage: _audio.PlaySfx(SfxClipType::RagePickUp); break;
    case PotionType::Shockwave:
        // Ends the waves of an earlier potion before a new token is taken; otherwise two loops
        // could pulse at the same time.
        _shockwaveDisposer.Clear();
        PulseShockWaves(seconds, _shockwaveDisposer.Token()).Forget();
        break;
    default: _audio.PlaySfx(SfxClipType::PotionDrink);
    }
    // Sent last, so subscribers hear of the potion after its effect was started.
    _events.OnPotionUsed().OnNext({type, seconds});
}

IEnhanceModel& PotionsHandler::Boost(PotionType type) const {
    return *_enhancers.EnhanceModel().GetValue(type);
}

void PotionsHandler::SetEffectsEnabled(const PotionData& potion, bool isEnabled) {
    _modifiers.PotionEffects().GetValue(potion.Type)->SetEnabled(isEnabled);
    if (isEnabled)
        _floatingTexts.Announce(_hero.Position(), potion.LocalizedName(), Colors::RedText);
}

void PotionsHandler::ShowDefence(bool isActive) {
    if (isActive)
        _hero.DefencePotionFx().Play();
    else
        _hero.DefencePotionFx().StopAndClear();
}

void PotionsHandler::ZoomForRage(bool isRaging) {
    // Worked out from the mode's default and not from the current size, so repeated potions do not
    // add up: 10 with a multiplier of 1.2 gives 12, then 10 again.
    const float size = _camera.GetDefaultSizeForMode(_levelState.GameMode());
    _camera.SetZoom(isRaging ? size * _config.RageCameraMultiplier : size, ZoomSeconds);
}

Task<> PotionsHandler::PulseShockWaves(float seconds, CancellationToken token) {
    // The first wave leaves at once. With 5 seconds and a frequency of 1, waves leave at 0 to 5,
    // six in all, as 5 is below 5.1. The frequency must be above zero, or elapsed would not grow
    // and the loop would not end by itself.
    for (float elapsed = 0; elapsed < seconds + LastWaveLeeway; elapsed += _config.ShockWaveFrequency) {
        _hero.ShockWaveView().EmitShockWave();
        co_await AwaitSeconds(_config.ShockWaveFrequency, token);
    }
}

} // namespace brackwold

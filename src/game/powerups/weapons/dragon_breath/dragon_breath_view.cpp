#include "game/powerups/weapons/dragon_breath/dragon_breath_view.h"

#include "engine/audio/audio_source.h"
#include "game/app/pause/i_pause_service.h"

namespace brackwold {

void DragonBreathView::Ignite(ShootDto shot, float rateOfFire) {
    shot.WeaponCooldown = rateOfFire;
    Initialize(shot);
}

void DragonBreathView::OnEnable() {
    _pauseService.OnPaused()
        .Subscribe([this](bool isPaused) { isPaused ? _audioSource->Pause() : _audioSource->Play(); })
        .AddTo(WhileEnabled());
}

} // namespace brackwold

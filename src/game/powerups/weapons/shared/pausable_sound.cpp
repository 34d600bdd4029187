/*
 * Follows the pause signal for as long as the component is enabled, pausing the source on true and
 * playing it on false.
 */
#include "game/powerups/weapons/shared/pausable_sound.h"

#include "engine/audio/audio_source.h"
#include "game/app/pause/i_pause_service.h"

namespace brackwold {

void PausableSound::OnEnable() {
    _pauseService.OnPaused()
        .Subscribe([this](bool isPaused) { isPaused ? _audioSource->Pause() : _audioSource->Play(); })
        .AddTo(WhileEnabled());
}

} // namespace brackwold

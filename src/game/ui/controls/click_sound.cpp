/*
 * Looks the audio service up in the control's scope at each call, and plays nothing for the None
 * clip.
 */
#include "game/ui/controls/click_sound.h"

#include "base/inject/container.h"
#include "engine/scene/component.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

void PlayClickSound(const Component& control, SfxClipType sound) {
    IAudioService* audio = control.GetNode().Scope().TryResolve<IAudioService>();
    if (audio && sound != SfxClipType::None)
        audio->PlayClick(sound);
}

} // namespace brackwold

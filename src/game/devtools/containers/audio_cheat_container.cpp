/*
 * Keeps the chosen sound effect in a member that PlaySfx reads at the press, so choosing alone
 * plays nothing.
 */
#include "game/devtools/containers/audio_cheat_container.h"

#include "game/app/audio/i_audio_service.h"

namespace brackwold {

AudioCheatContainer::AudioCheatContainer() {
    DeclareValue<SfxClipType>(
        "SfxClipType", [this] { return _sfxClipType; }, [this](SfxClipType type) { _sfxClipType = type; });
    DeclareAction("PlaySfx", [this] { _audio.PlaySfx(_sfxClipType, 0, 1.0f, 1.0f); });
}

} // namespace brackwold

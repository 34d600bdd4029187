#pragma once

#include "game/app/audio/sfx_clip_type.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class IAudioService;

/// Plays any one of the game's sound effects.
class AudioCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Audio";

    AudioCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    IAudioService& _audio = Inject();
    SfxClipType _sfxClipType = static_cast<SfxClipType>(0);
};

} // namespace brackwold

#pragma once

#include "game/app/audio/sfx_clip_type.h"

namespace brackwold {

class Component;

/// Silent where the control's scope has no audio service, as early in the start-up. What the tap does may sound in
/// its place (see IAudioService::PlayClick).
void PlayClickSound(const Component& control, SfxClipType sound);

} // namespace brackwold

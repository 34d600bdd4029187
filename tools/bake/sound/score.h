#pragma once

#include "bake/sound/recording.h"

#include <string_view>

namespace brackwold {

enum class ScoreUse {
    /// Stereo, and cut on the last beat with the ringing notes wrapped round to the start. Keep to one tempo.
    Music,
    /// Mono and as loud as an effect; it rings out.
    Jingle,
};

/// Plays a score in ABC notation on General MIDI instruments. Throws for any fault in it, such as a short bar.
Recording RenderScore(std::string_view abc, ScoreUse use);

} // namespace brackwold

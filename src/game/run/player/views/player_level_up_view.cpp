/*
 * Replays the particle burst and restarts the label's rise, killing a rise still under way so that
 * two tweens don't drive the same label.
 */
#include "game/run/player/views/player_level_up_view.h"

#include "engine/particles/particle_emitter.h"
#include "game/run/player/views/rising_text.h"

namespace brackwold {

void PlayerLevelUpView::Play() {
    _fx->Play();
    _sequence.Kill();
    _sequence = RiseAndFade(*_text, _yMin, _yMax, _duration);
}

} // namespace brackwold

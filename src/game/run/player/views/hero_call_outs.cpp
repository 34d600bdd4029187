/*
 * Spawns a text under the hero's group hub and hands it the pool it returns to.
 */
#include "game/run/player/views/hero_call_outs.h"

#include "game/run/player/i_player_hero.h"
#include "game/run/player/views/player_floating_text_view.h"

namespace brackwold {

void HeroCallOuts::Announce(const std::string& text) {
    _texts.Spawn(&_hero.GroupHub()).Show(text, _texts);
}

} // namespace brackwold

/*
 * Runs one reel from Rewind through Spin to its celebration. Rewind also clears the last result's
 * glow and sparks.
 */
#include "game/meta/talents/panels/talent_reel_view.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/meta/talents/panels/talent_view.h"

namespace brackwold {

void TalentReelView::Rewind() {
    _strip->SetOffset({});
    Result().SetGlowVisible(false);
    for (ParticleEmitter* sparks : _sparks)
        sparks->StopAndClear();
}

Tween TalentReelView::Spin(TalentRarity result, float seconds) {
    constexpr float Overshoot = 0.7f;
    // The strip moves by the result's index: with 10 cards, 8 pitches. The card after it fills the
    // window while the easing overshoots.
    return TweenOffset(*_strip, {0, _pitch * static_cast<float>(_cards.size() - 2)}, seconds)
        .SetEase(Ease::OutBack, Overshoot)
        .OnComplete([this, result] { Celebrate(result); });
}

void TalentReelView::Celebrate(TalentRarity result) {
    if (result == TalentRarity::Common)
        return;
    Result().SetGlowVisible(true);
    // Common has no emitter, so the index is shifted by one: rarity 1 plays emitter 0.
    _sparks.at(static_cast<std::size_t>(result) - 1)->Play();
}

} // namespace brackwold

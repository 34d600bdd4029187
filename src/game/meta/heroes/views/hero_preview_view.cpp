/*
 * Shows one hero's portrait, swelling and sinking without end once the view awakes, while callers
 * choose the portrait and fire the level-up burst.
 */
#include "game/meta/heroes/views/hero_preview_view.h"

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/run/player/heroes/character_data.h"

namespace brackwold {

namespace {

// Narrower as it grows taller: 98.5% of the width at 103% of the height. The yoyo makes a full
// breath 2.2 seconds.
constexpr Vec2 BreathScale{0.985f, 1.03f};
constexpr float BreathSeconds = 1.1f;

} // namespace

void HeroPreviewView::Awake() {
    TweenScale(_portrait->GetNode(), BreathScale, BreathSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

void HeroPreviewView::SetHero(const CharacterData& hero) {
    _portrait->SetSprite(hero.HeroPortrait);
}

void HeroPreviewView::PlayLevelUpParticles() {
    _levelUp->Play();
}

} // namespace brackwold

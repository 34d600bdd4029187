/*
 * Builds the timeline that turns a reward card face up, with a longer prelude for the rarer cards.
 * The prelude of an epic, legendary or ascended card is appended first, and then the same two half
 * turns and bounce follow for any rarity. Two nodes share the work: one takes the overall size and
 * the other the width that stands for the turn, so both can move at once without overwriting each
 * other. The halo lit by a prelude stays on until the view is reset, so a reused view needs that
 * reset before its next card.
 */
#include "game/meta/rewards/flying/item_reward_flip_view.h"

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/rewards/reward_view.h"
#include "game/ui/format/colors.h"

#include <cmath>

namespace brackwold {

namespace {

constexpr float HalfTurnSeconds = 0.35f;
constexpr float BounceSeconds = 0.15f;
constexpr float BounceScale = 1.2f;
/// Every reveal ends with the card ducking to this size.
constexpr float DuckScale = 0.8f;
constexpr float DuckSeconds = 0.2f;

/// How long the light gathers, how large it grows, and how far the card swells meanwhile.
struct Reveal {
    float Seconds;
    float HaloScale;
    float CardScale;
};

constexpr Reveal Epic{0.6f, 1, 1.2f};
constexpr Reveal Legendary{1.1f, 1.4f, 1.5f};
constexpr Reveal Ascended{1.6f, 1.7f, 1.6f};
// Ten whole turns, so the spin ends at full width, just where the flip takes over.
constexpr float AscendedSpin = 3600;

} // namespace

// The callbacks hold the card by reference, so it must outlive the timeline. The flip itself lasts
// 2 * 0.35 + 2 * 0.15 = 1 second; a legendary prelude puts 1.1 + 0.2 = 1.3 seconds before it.
Tween ItemRewardFlipView::FlipAnimation(RewardView& card) {
    const Tween flip = Tween::Sequence(*this).SetUnscaled();
    switch (card.Rarity()) {
    case GeneralRarity::Epic: AppendEpicReveal(flip); break;
    case GeneralRarity::Legendary: AppendLegendaryReveal(flip); break;
    case GeneralRarity::Ascended: AppendAscendedReveal(flip); break;
    default: break;
    }
    // Set while the timeline is being built, so the card counts as flipping during the prelude
    // too.
    card.SetFlipState(FlipStateType::Flipping);
    return flip.Append(Turn(0, 90, HalfTurnSeconds, Ease::Linear))
        .Join(Swell(BounceScale, HalfTurnSeconds, Ease::InOutSine))
        .AppendCallback([&card] { card.SetFlipState(FlipStateType::FlippedOnHalf); })
        .Append(Turn(90, 0, HalfTurnSeconds, Ease::Linear))
        .Join(Swell(1, HalfTurnSeconds, Ease::InOutSine))
        .Append(Swell(BounceScale, BounceSeconds, Ease::OutSine))
        .Append(Swell(1, BounceSeconds, Ease::InOutSine))
        .AppendCallback([&card] { card.SetFlipState(FlipStateType::FlippedCompletely); });
}

void ItemRewardFlipView::ResetView() {
    _halo->SetActive(false);
}

void ItemRewardFlipView::AppendEpicReveal(const Tween& flip) {
    flip.Append(GatherLight(Colors::Epic, Epic.HaloScale, Epic.Seconds))
        .Join(Swell(Epic.CardScale, Epic.Seconds, Ease::OutBack))
        .Append(Swell(DuckScale, DuckSeconds, Ease::OutSine));
}

void ItemRewardFlipView::AppendLegendaryReveal(const Tween& flip) {
    flip.Append(GatherLight(Colors::Legendary, Legendary.HaloScale, Legendary.Seconds))
        .Join(Swell(Legendary.CardScale, Legendary.Seconds, Ease::OutSine))
        .Append(Swell(DuckScale, DuckSeconds, Ease::OutQuart))
        .AppendCallback([this] { Land(); });
}

void ItemRewardFlipView::AppendAscendedReveal(const Tween& flip) {
    flip.Append(GatherLight(Colors::Ascended, Ascended.HaloScale, Ascended.Seconds))
        .Join(Turn(0, AscendedSpin, Ascended.Seconds, Ease::InBack))
        .Join(Swell(Ascended.CardScale, Ascended.Seconds, Ease::InBack))
        .Append(Swell(DuckScale, DuckSeconds, Ease::OutBack))
        .AppendCallback([this] { Land(); });
}

void ItemRewardFlipView::Land() {
    _landing->Play();
    _audio.PlaySfx(SfxClipType::HeroUnlock);
}

// Sound, colours and emitter start at the call, not when the tween plays. This stays in step
// because each reveal puts the light first in its timeline.
Tween ItemRewardFlipView::GatherLight(Color color, float size, float seconds) {
    _audio.PlaySfx(SfxClipType::FeatureUnlockedAnticipation);
    _halo->SetActive(true);
    _halo->SetColor(color);
    _landing->SetStartColor(color);
    _gathering->SetStartColor(color);
    _gathering->Duration = seconds;
    _gathering->Play();
    return TweenScale(_halo->GetNode(), size, seconds).From(0).SetEase(Ease::OutCubic);
}

Tween ItemRewardFlipView::Swell(float scale, float seconds, Ease ease) const {
    return TweenScale(*_swell, scale, seconds).SetEase(ease);
}

Tween ItemRewardFlipView::Turn(float from, float to, float seconds, Ease ease) {
    // The turn is drawn as a width of |cos(degrees)|: 1 at 0, 0.5 at 60 and 0 at 90. Running back
    // from 90 to 0 therefore widens the card again without mirroring it.
    const auto show = [this](float degrees) { _turn->SetLocalScale({std::abs(Vec2::FromAngle(degrees).X), 1}); };
    return Tween::Value(from, to, seconds, show).SetEase(ease);
}

} // namespace brackwold

/*
 * Dresses one pooled reward view and builds the timelines that bring it in and take it away. A
 * view is first reset, then given an icon or a card, and then animated. Chest items come in
 * through a shared opening that delays them by index, and settle into floating; they leave through
 * a shared start that stops what was running on them. An icon of a cloud has a single timeline for
 * its whole life instead. Each way out ends in the same hit, which hides the body and leaves time
 * for the sparks.
 */
#include "game/meta/rewards/flying/item_reward_view.h"

#include "engine/decor/floating_position.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/heroes/hero_shard_view.h"
#include "game/meta/rewards/animation_config.h"
#include "game/meta/rewards/flying/item_reward_flip_view.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

namespace {

constexpr float CloudScale = 0.5f;
constexpr float FlightOvershoot = 1.05f;
constexpr float PitchStep = 0.05f;
// Second argument of PlaySfx for the hit; an appearing chest item passes 0 with the same clip.
constexpr int HitSound = 1;
/// A power-up swells by this factor, and settles in this share of the time that it took to grow.
constexpr float PopScale = 1.2f;
constexpr float PopSettleShare = 0.3f;
/// Lets the sparks of the hit die down before the view goes back to its pool.
constexpr float AfterglowSeconds = 0.35f;

} // namespace

void ItemRewardView::ResetView(Vec2 position) {
    Widget::Of(GetNode()).RebuildLayout();
    SetPosition(position);
    // The last hit switched the body off, so a view from the pool needs it on again. Scale 0 keeps
    // it out of sight until a timeline grows it.
    _body->SetActive(true);
    _body->SetLocalScale(0);
    _floating->SetFloating(false);
    Widget::Of(_floating->GetNode()).SetOffset({});
    _glow->SetActive(false);
    _cardButton->SetActive(false);
    _flip->ResetView();
    SetIcon({});
    SetBottomText({});
}

void ItemRewardView::SetIcon(const SpriteRef& icon, const SpriteRef& plate) {
    _plate->SetActive(static_cast<bool>(plate));
    _plate->SetSprite(plate);
    _plateIcon->SetSprite(icon);
    // With a plate the icon is drawn on the plate, so the plain one is cleared lest it show twice.
    _icon->SetSprite(plate ? SpriteRef() : icon);
}

void ItemRewardView::SetBottomText(const std::string& text) {
    _amount->SetText(text);
}

void ItemRewardView::SetGlow(Color color) {
    _glow->SetActive(true);
    for (Image* light : _glow->GetNode().GetAllInChildren<Image>())
        light->SetColor(color);
}

HeroShardView& ItemRewardView::ShowCard() {
    _cardButton->SetActive(true);
    return *_card;
}

// The card button doubles as the mark that this view holds a card: ShowCard switches it on and
// ResetView off.
bool ItemRewardView::CanFlip() const {
    return _cardButton->GetNode().IsActiveSelf();
}

Tween ItemRewardView::FlipAnimation() const {
    return _flip->FlipAnimation(*_card);
}

Tween ItemRewardView::CreateAppearAnimation(int itemIndex, Vec2 place, float scale) {
    const float seconds = _config.ChestItemsOpenDuration;
    return BeginAppearing(itemIndex)
        .Append(TweenMove(GetNode(), place, seconds).SetEase(_config.ChestItemsOpenEase))
        .Join(TweenScale(*_body, scale, seconds).SetEase(_config.ChestItemsOpenEase))
        .AppendCallback([this] { Settle(); });
}

Tween ItemRewardView::CreatePowerUpAppearAnimation(int itemIndex, Vec2 place, float scale) {
    const float seconds = _config.ChestItemsOpenDuration;
    // The view moves at once, even if its turn comes later; the body still has scale 0 after a
    // reset, so nothing shows there early.
    SetPosition(place);
    return BeginAppearing(itemIndex)
        .Append(TweenScale(*_body, scale * PopScale, seconds).SetEase(Ease::OutSine))
        .Append(TweenScale(*_body, scale, seconds * PopSettleShare).SetEase(Ease::OutSine))
        .AppendCallback([this] { Settle(); });
}

Tween ItemRewardView::CreateDisappearAnimation(Vec2 goal) {
    // The configured final scale is what is taken off the cloud scale, not the size reached: a
    // value of 0.2 ends at 0.5 - 0.2 = 0.3.
    const Tween shrink =
        TweenScale(*_body, CloudScale - _config.RewardParticlesFinalScale, _config.RewardParticlesDurationMove);
    return AppendHit(BeginLeaving().Append(Fly(goal)).Join(shrink.SetEase(_config.RewardParticlesFinalEase)));
}

Tween ItemRewardView::CreatePowerUpDisappearAnimation() {
    const float seconds = _config.ChestItemsOpenDuration;
    // Relative to the scale at the moment of the call, so a body resting at 1.5 swells to 1.8
    // before it shrinks to nothing.
    const Tween swell = TweenScale(*_body, _body->LocalScale() * PopScale, seconds * PopSettleShare);
    return AppendHit(BeginLeaving()
                         .Append(swell.SetEase(Ease::OutSine))
                         .Append(TweenScale(*_body, 0, seconds).SetEase(Ease::OutSine)));
}

Tween ItemRewardView::CreateAnimation(Vec2 goal, std::function<void()> onHit) {
    const float growing = _config.RewardParticlesDurationAppear;
    const float flightEnd = _config.RewardParticlesSleepTime + _config.RewardParticlesDurationMove;
    // Shrinking fills the time from the end of growth to the end of the flight, so both finish
    // together. With 0.3 s to appear, 0.5 s of sleep and 0.7 s of movement, it lasts 1.2 - 0.3 =
    // 0.9 s. Growth has to be shorter than sleep and movement together.
    const Tween shrink = TweenScale(*_body, CloudScale - _config.RewardParticlesFinalScale, flightEnd - growing);
    return AppendHit(Tween::Sequence(*this)
                         .AppendCallback([this] { _audio.PlaySfx(SfxClipType::ChestItemAppear); })
                         .Append(TweenScale(*_body, CloudScale, growing).SetEase(_config.RewardParticlesEaseAppear))
                         .Append(shrink.SetEase(_config.RewardParticlesFinalEase))
                         .Insert(_config.RewardParticlesSleepTime, Fly(goal))
                         .AppendCallback(std::move(onHit)));
}

Tween ItemRewardView::BeginAppearing(int itemIndex) {
    const auto index = static_cast<float>(itemIndex);
    return Tween::Sequence(*this)
        .SetUnscaled()
        .AppendInterval(index * _config.ChestItemsIncrementDelay)
        .AppendCallback([this, index] {
            _appearance->Play();
            _trail->Play();
            // The pitch rises with the index: the first item sounds at 1, the fifth at 1 + 0.05 *
            // 4 = 1.2.
            _audio.PlaySfx(SfxClipType::ChestItemAppear, 0, 1 + PitchStep * index);
        });
}

void ItemRewardView::Settle() {
    _floating->SetFloating(true);
    _trail->Stop();
}

// These changes happen when the leaving timeline is built, not when it plays. A flip still under
// way is completed first, and floating stops before the view is moved or scaled away.
Tween ItemRewardView::BeginLeaving() {
    CompleteTweens(*_flip);
    _floating->SetFloating(false);
    _glow->SetActive(false);
    SetBottomText({});
    return Tween::Sequence(*this).SetUnscaled();
}

Tween ItemRewardView::Fly(Vec2 goal) const {
    return TweenMove(GetNode(), goal, _config.RewardParticlesDurationMove)
        .SetEase(_config.RewardParticlesEaseMove, FlightOvershoot);
}

// Expects the timeline to have reached its goal, since the hit is appended at its end. The closing
// interval keeps the timeline running for 0.35 s more, and whoever waits for it should return the
// view only then.
Tween ItemRewardView::AppendHit(const Tween& timeline) {
    return timeline
        .AppendCallback([this] {
            _body->SetActive(false);
            _hit->Play();
            _audio.PlaySfx(SfxClipType::ChestItemAppear, HitSound);
        })
        .AppendInterval(AfterglowSeconds);
}

} // namespace brackwold

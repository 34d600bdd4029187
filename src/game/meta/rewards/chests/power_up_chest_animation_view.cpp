/*
 * Plays the opening of a run's chest, from the swelling of its body to the reveal of each reward.
 * AnimateChestOpen builds a timeline whose burst callback starts the streams, confetti, fireworks
 * and fireballs, and whose last callback hands over to FinalizeAnimation, which runs on after the
 * timeline. _show holds what must end with the show: its token stops the tasks, and its disposal
 * brings the music back. ResetAnimation has to come before each new opening, since BeginStreams
 * adds to _streams and the reveals look streams up by reward index.
 */
#include "game/meta/rewards/chests/power_up_chest_animation_view.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/canvas/widget.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/template_ref.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/animation_config.h"
#include "game/meta/rewards/chests/picture_stream_view.h"
#include "game/powerups/power_ups_config.h"
#include "game/ui/format/colors.h"

#include <algorithm>
#include <cstddef>

namespace brackwold {

namespace {

/// Just before it bursts, the chest ducks to this size and comes back, in these shares of the time that it swelled.
constexpr float DuckScale = 0.8f;
constexpr float DuckShare = 0.1f;
constexpr float ReboundShare = 0.05f;

constexpr float ExplosionAppearDuration = 0.4f;
constexpr float RaySeconds = 0.1f;
constexpr float RayPitchStep = 0.1f;
constexpr float RayVolume = 0.75f;
constexpr float RevealPitchStep = 0.05f;
constexpr float MaxRewardSpacing = 330;
/// In a row of more than three, every other reward stands this much higher, to leave room for the names.
constexpr int MaxLevelRow = 3;
constexpr float Stagger = 380;

constexpr float MinFireworkPause = 0.2f;
constexpr float MaxFireworkPause = 0.5f;
constexpr float FireworkPitchSpread = 0.1f;
constexpr float FireworkVolume = 0.25f;

constexpr int RewardsForFireballs = 3;
constexpr float VolleyInterval = 0.3f;
constexpr float FireballSeconds = 0.8f;
constexpr float FireballRest = 0.1f;
constexpr float FireballHeight = 2300;

// The height goes back to 0 before Play, because the previous flight leaves the emitter at 2300.
Tween LaunchFireball(ParticleEmitter& fireball) {
    const auto rise = [&fireball](float height) { fireball.SetLocalPosition({0, height}); };
    return Tween::Sequence()
        .AppendCallback([&fireball, rise] {
            rise(0);
            fireball.Play();
        })
        .Append(Tween::Value(0, FireballHeight, FireballSeconds, rise).SetEase(Ease::Linear))
        .AppendCallback([&fireball] { fireball.Stop(); })
        .AppendInterval(FireballRest);
}

} // namespace

// Counts are clamped to the table and then shifted to an index: 0 and 1 both give Great, 3 gives
// Epic, and 4 or more give Legendary.
Color GetColorForItemsCount(int itemsCount) {
    constexpr std::array ByCount{Colors::Great, Colors::Rare, Colors::Epic, Colors::Legendary};
    return ByCount[std::clamp<std::size_t>(static_cast<std::size_t>(itemsCount), 1, ByCount.size()) - 1];
}

void PowerUpChestAnimationView::SetupView(ChestVisualType look, int rewardsAmount) {
    DrawnChestView::SetupView(look, rewardsAmount);
    _rewardAmount = rewardsAmount;
}

// The show ends first, so that no reveal still uses a stream when its node goes. _streams holds
// plain pointers to children of _beams and has to be emptied with them. The volleys are not part
// of _show, so they are killed on their own.
void PowerUpChestAnimationView::ResetAnimation() {
    _show.Clear();
    DrawnChestView::ResetAnimation();
    _beams->DestroyChildren();
    _streams.clear();
    _volleys.Kill();
    _confettiRain->StopAndClear();
    for (ParticleEmitter* fireball : _fireballs)
        fireball->StopAndClear();
}

// Columns are counted from the middle: 4 rewards get -1.5, -0.5, 0.5 and 1.5. With 5 rewards in a
// row 1000 wide the spacing is min(330, 1000 / 4) = 250, so they stand from -500 to 500, and the
// second and fourth are lifted by 380. The inner max keeps a single reward, which lands on the
// centre, from dividing by zero.
std::vector<Vec2> PowerUpChestAnimationView::ParticlePositions(int count) const {
    const Rect row = _rewardRow->WorldRect();
    const float spacing = std::min(MaxRewardSpacing, row.Size().X / static_cast<float>(std::max(count - 1, 1)));
    std::vector<Vec2> places;
    for (int index = 0; index < count; ++index) {
        const float column = static_cast<float>(2 * index - count + 1) / 2;
        const float lift = count > MaxLevelRow && index % 2 == 1 ? Stagger : 0;
        places.push_back(row.Center() + Vec2(column * spacing, lift));
    }
    return places;
}

Tween PowerUpChestAnimationView::AnimateChestOpen(bool, CancellationToken skip, const PowerUpAnimationChestDto& chest) {
    const Tween opening = BeginOpening(true).AddTo(_show);
    _audio.PauseMusic(true);
    _show.OnDisposal([this] {
        _audio.StopSfx(SfxClipType::PowerUpChestMusic);
        _audio.PauseMusic(false);
        _isAnimating = false;
    });

    const PowerUpChestSetting& settings = _config.PowerUpChestSettings;
    Node& body = _chestRect->GetNode();
    opening.Append(TweenScale(body, settings.ChestScale, settings.ChestScaleDuration).SetEase(Ease::OutSine))
        .Append(TweenScale(body, DuckScale, settings.ChestScaleDuration * DuckShare).SetEase(Ease::InQuart))
        .Append(TweenScale(body, 1, settings.ChestScaleDuration * ReboundShare).SetEase(Ease::InQuart));
    InsertShake(opening, settings.RotateLoops, Ease::OutSine);
    // The chest is only a reference, so its pictures are chosen now and the callback keeps them
    // until the burst.
    opening.AppendCallback([this, pictures = PicturesFor(chest)] {
        BurstOpen();
        BeginStreams(pictures);
        _confettiRain->Play();
        FireworksLoop(_show.Token()).Forget();
        LaunchFireballs(true);
        _audio.PlaySfx(SfxClipType::PowerUpChestMusic);
    });
    AppendJump(opening);
    opening.AppendCallback([this, skip] { FinalizeAnimation(skip, _show.Token()).Forget(); });
    // The registration belongs to _show, so a skip after the show has ended no longer reaches this
    // timeline.
    _show.Add(skip.Register([opening] { opening.Complete(); }));
    return opening;
}

std::vector<SpriteRef> PowerUpChestAnimationView::PicturesFor(const PowerUpAnimationChestDto& chest) const {
    std::vector<SpriteRef> pictures;
    for (const WeaponData& weapon : _powerUps.Weapons)
        if (weapon.WeaponType == WeaponType::Normal || Contains(chest.PossibleEvolutionWeapons, weapon.WeaponId))
            pictures.push_back(weapon.Icon);
    if (chest.IsPlayerMaxedOut || pictures.empty())
        return {_catalog.GetCurrencyConfig(CurrencyType::Coins).Icon};
    return pictures;
}

void PowerUpChestAnimationView::BeginStreams(const std::vector<SpriteRef>& pictures) {
    for (const Vec2 place : ParticlePositions(_rewardAmount)) {
        auto& stream = _beams->Instantiate("meta/rewards/picture_stream").Require<PictureStreamView>();
        // _streams is still empty for the first stream alone, so only that one gets true.
        stream.Begin(pictures, place, GetColorForItemsCount(_rewardAmount), _streams.empty());
        _streams.push_back(&stream);
    }
}

// Has no end of its own; cancelling the token breaks the wait. The order is shuffled once and then
// repeated, so an emitter plays again only after all the others.
Task<> PowerUpChestAnimationView::FireworksLoop(CancellationToken token) {
    const std::vector<ParticleEmitter*> order = _random.Shuffled(_fireworks);
    for (std::size_t index = 0;; ++index) {
        order[index % order.size()]->Play();
        _audio.PlaySfx(SfxClipType::Firework, 0, 1 + FireworkPitchSpread * _random.Value(), FireworkVolume);
        _vibration.Vibrate(VibrationType::Nope);
        co_await AwaitUnscaledSeconds(_random.Range(MinFireworkPause, MaxFireworkPause), token);
    }
}

/// In pairs from the edges inwards, and then perhaps all at once.
void PowerUpChestAnimationView::LaunchFireballs(bool withLastVolley) {
    if (_rewardAmount < RewardsForFireballs)
        return;
    _volleys.Kill();
    _volleys = Tween::Sequence(*this).SetUnscaled();
    // With 6 fireballs fromEdge is 0, 1, 2, 2, 1, 0, so the pairs start at 0, 0.3 and 0.6 s.
    for (std::size_t index = 0; index < _fireballs.size(); ++index) {
        const std::size_t fromEdge = std::min(index, _fireballs.size() - 1 - index);
        _fireballs[index]->SetStartColor(GetColorForItemsCount(_rewardAmount), false);
        _volleys.Insert(VolleyInterval * static_cast<float>(fromEdge), LaunchFireball(*_fireballs[index]));
    }
    if (!withLastVolley)
        return;
    // Read once, before the loop lengthens the sequence, so that all start together: with 6
    // fireballs at 0.6 + 0.8 + 0.1 = 1.5 s.
    const float lastVolleyAt = _volleys.Duration();
    for (ParticleEmitter* fireball : _fireballs)
        _volleys.Insert(lastVolleyAt, LaunchFireball(*fireball));
}

Task<> PowerUpChestAnimationView::FinalizeAnimation(CancellationToken skip, CancellationToken token) {
    const auto either = CancellationTokenSource::CreateLinked({skip, token});
    // A skip only cuts this wait short, and its cancellation is swallowed. The end of the show is
    // told apart by checking token afterwards, which stops the method there.
    co_await SuppressCancellation(
        AwaitUnscaledSeconds(_config.PowerUpChestSettings.ItemStreamDuration, either.Token()));
    token.ThrowIfCancellationRequested();

    std::vector<Task<>> reveals;
    reveals.reserve(static_cast<std::size_t>(std::max(_rewardAmount, 0)));
    for (int index = 0; index < _rewardAmount; ++index)
        reveals.push_back(PlayItemAppearAnim(index, token));
    LaunchFireballs(false);
    co_await WhenAll(std::move(reveals));
    // Clear ends the very token that this method runs under, so it comes last.
    _show.Clear();
}

// Each reveal waits out its own turn, so they can overlap: with a delay of 0.2 s, the reward at
// index 2 starts after 0.4 s, with pitches 1.2 and 1.1.
Task<> PowerUpChestAnimationView::PlayItemAppearAnim(int index, CancellationToken token) {
    const auto position = static_cast<float>(index);
    PictureStreamView& stream = *_streams.at(static_cast<std::size_t>(index));
    co_await AwaitUnscaledSeconds(_config.ChestItemsIncrementDelay * position, token);
    _audio.PlaySfx(SfxClipType::PowerUpRayAppear, 0, 1 + RayPitchStep * position, RayVolume);
    stream.Explode();
    co_await AwaitUnscaledSeconds(ExplosionAppearDuration, token);
    stream.End();
    co_await AwaitUnscaledSeconds(RaySeconds, token);
    // The first reveal alone announces the opening, 0.5 s after its stream explodes.
    // RewardPanelPresenter waits for this before it throws out the rewards, while later reveals
    // may still run.
    if (index == 0)
        _chestOpened.OnNext({});
    _audio.PlaySfx(SfxClipType::PowerUpLevelUp, 0, 1 + RevealPitchStep * position);
    co_await AwaitUnscaledSeconds(RaySeconds, token);
    _vibration.Vibrate(VibrationType::Pop);
}

} // namespace brackwold

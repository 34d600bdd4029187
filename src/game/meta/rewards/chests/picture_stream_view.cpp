/*
 * Runs one beam of pictures that stream out of the chest towards a reward's place. Begin aims and
 * colours the beam and starts the stream, Update spawns and moves pictures in unscaled time while
 * _isRunning is set, and End flares the beam and clears them. Explode relies on Begin for the
 * explosion's place and colour.
 */
#include "game/meta/rewards/chests/picture_stream_view.h"

#include "base/random/i_random.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/rewards/animation_config.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float BeamSeconds = 0.25f;
constexpr float RayAppearDuration = 0.1f;
constexpr float RayDisappearDuration = 0.1f;
constexpr float FlareWidth = 1.6f;
/// Pictures leave the chest small, and have their full size this far up.
constexpr float FullSizeDistance = 500;
constexpr float TickVolume = 0.75f;
constexpr float TickPitchSpread = 0.1f;

} // namespace

void PictureStreamView::Begin(std::vector<SpriteRef> pictures, Vec2 rewardPlace, Color color, bool ticks) {
    _choices = std::move(pictures);
    _ticks = ticks;
    _isRunning = true;
    // A full interval, so the first Update spawns a picture at once.
    _sinceSpawn = _config.PowerUpChestSettings.ItemSpawnInterval;
    _beam->RebuildLayout();
    // Pictures move along the local Y axis, so a reward straight above, at 90 degrees, needs no
    // rotation.
    SetRotation((rewardPlace - Position()).Angle() - 90);
    _explosion->SetPosition(rewardPlace);
    _explosion->SetStartColor(color, false);
    _beam->SetColor(color);
    TweenScale(_beam->GetNode(), 1, BeamSeconds).From(0).SetUnscaled();
}

void PictureStreamView::Explode() {
    _explosion->Play();
}

void PictureStreamView::End() {
    Tween::Sequence(*this)
        .Append(TweenScaleX(_beam->GetNode(), FlareWidth, RayAppearDuration))
        .AppendCallback([this] {
            // Pictures keep racing during the flare, and vanish while the beam is at its widest.
            _isRunning = false;
            for (Image* picture : _pictures)
                picture->SetActive(false);
        })
        .Append(TweenScaleX(_beam->GetNode(), 0, RayDisappearDuration))
        .SetUnscaled();
}

void PictureStreamView::Update() {
    if (!_isRunning)
        return;
    const PowerUpChestSetting& settings = _config.PowerUpChestSettings;
    if (_sinceSpawn >= settings.ItemSpawnInterval) {
        // Subtracting keeps the remainder: with an interval of 0.1 s and frames of 0.04 s, the
        // next picture comes at 0.12 and 0.02 carries over.
        _sinceSpawn -= settings.ItemSpawnInterval;
        Spawn();
    }
    _sinceSpawn += UnscaledDeltaTime();
    for (Image* picture : _pictures) {
        if (!picture->IsActive())
            continue;
        const float height = picture->Offset().Y + settings.ItemMoveSpeed * UnscaledDeltaTime();
        picture->SetOffset({0, height});
        picture->SetLocalScale(std::min(1.0f, height / FullSizeDistance));
        picture->SetActive(height < settings.ItemMaxDistance);
    }
}

void PictureStreamView::Spawn() {
    // Wraps round the list, which must not be empty. By default a picture travels 1750 units at
    // 1000 a second, so with one every 0.1 s about 18 are in use at once; a shorter list would
    // restart pictures still on their way.
    Image& picture = *_pictures[_next++ % _pictures.size()];
    picture.SetActive(true);
    picture.SetSprite(_random.Pick(_choices));
    picture.SetOffset({});
    picture.SetRotation(0);
    if (_ticks)
        _audio.PlaySfx(SfxClipType::Coin, 0, 1 + TickPitchSpread * _random.Value(), TickVolume);
}

} // namespace brackwold

/*
 * Shows one feature as four separate tweens, which the caller plays in order and may complete
 * early. Reset fills in the content and puts the view back to its starting state, so that it can
 * be used again for another feature.
 */
#include "game/meta/progress/unlocks/new_feature_view.h"

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/feature_unlock_config.h"

namespace brackwold {

namespace {

constexpr float AppearSeconds = 0.4f;
constexpr float RevealSeconds = 0.2f;
constexpr float StrainSeconds = 0.16f;

} // namespace

void NewFeatureView::Reset(const FeatureUnlockPopUpData& feature) {
    _icon->SetSprite(feature.SpriteAssetRef);
    _description->SetText(Translate(feature.DescriptionLocalizationKey));
    for (Node* hidden : {_root, _iconRoot, &_description->GetNode()})
        hidden->SetLocalScale(0);
    // Undoes what BreakLock leaves behind, a lock at 0.75 of its size and fully transparent.
    _lock->GetNode().SetLocalScale(1);
    _lock->SetAlpha(1);
    _fxLockAnticipation->StopAndClear();
    _fxLockBreak->StopAndClear();
}

Tween NewFeatureView::Play(Stage stage) {
    switch (stage) {
    case Stage::Appear: return TweenScale(*_root, 1, AppearSeconds).SetEase(Ease::OutBack);
    case Stage::LockBreak: return BreakLock();
    case Stage::Icon: return RevealIcon();
    case Stage::Text: return TweenScale(_description->GetNode(), 1, RevealSeconds).SetEase(Ease::OutBack);
    }
    return {};
}

Tween NewFeatureView::BreakLock() {
    Node& lock = _lock->GetNode();
    // Sound and particles start with the call and not from within the sequence, so they are set
    // off even when the caller completes the tween at once.
    _audio.PlaySfx(SfxClipType::FeatureUnlockedAnticipation);
    _fxLockAnticipation->Play();
    // The lock swells first, then shakes. The position shake and the shrinking are joined to the
    // rotation with delays of 0.05 and 0.08 seconds, and the fade follows them.
    return Tween::Sequence(*this)
        .Append(TweenScale(lock, 1.25f, StrainSeconds).SetEase(Ease::InBack))
        .Append(ShakeRotation(lock, 20, 0.14f))
        .Join(ShakePosition(lock, 100, 0.12f).SetDelay(0.05f))
        .Join(TweenScale(lock, 0.75f, 0.08f).SetEase(Ease::OutBack).SetDelay(0.08f))
        .Append(TweenFade(*_lock, 0, 0.1f));
}

Tween NewFeatureView::RevealIcon() {
    // The anticipation effect was started by BreakLock, so this stage relies on that one having
    // been played before it.
    _fxLockAnticipation->Stop();
    _fxLockBreak->Play();
    _audio.PlaySfx(SfxClipType::FeatureUnlocked);
    return TweenScale(*_iconRoot, 1, RevealSeconds).SetEase(Ease::OutBack);
}

} // namespace brackwold

/*
 * Runs one timeline that brings the pieces of a panel in and gives back the close button at its
 * own time. Begin starts the timeline and PopIn adds to it, so a celebration calls Begin first.
 * Disabling the view kills the timeline, so that no callback is left to fire on a closed panel.
 */
#include "game/meta/heroes/celebrations/celebration_view.h"

#include "game/app/audio/i_audio_service.h"
#include "game/meta/heroes/views/hero_upgrade_anim_sequencer.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

namespace {

// Added to a pitch of 1, so a piece at 1.5 seconds sounds at 1.09.
constexpr float PitchPerSecond = 0.06f;

} // namespace

Tween CelebrationView::Begin(float secondsUntilCloseButton) {
    _timeline.Kill();
    _timeline = Tween::Sequence(*this).SetUnscaled();
    // It keeps its room, so that nothing moves when it appears.
    CloseButton()->SetInteractable(false);
    CloseButton()->SetAlpha(0);
    return _timeline.InsertCallback(secondsUntilCloseButton, [this] {
        CloseButton()->SetInteractable(true);
        CloseButton()->SetAlpha(1);
    });
}

void CelebrationView::PopIn(Node& piece, float atSeconds, float peakScale) {
    piece.SetLocalScale(0);
    _timeline.Insert(atSeconds, CreatePop(piece, peakScale)).InsertCallback(atSeconds, [this, atSeconds] {
        _audio.PlaySfx(SfxClipType::HeroUpgrade, 0, 1 + atSeconds * PitchPerSecond);
    });
}

void CelebrationView::OnDisable() {
    PanelView::OnDisable();
    _timeline.Kill();
}

} // namespace brackwold

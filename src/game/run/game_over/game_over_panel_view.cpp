/*
 * Switches the panel between its revive and result groups, and plays the countdown that the
 * presenter waits for.
 */
#include "game/run/game_over/game_over_panel_view.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "engine/text/label.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

namespace {

constexpr int CountFrom = 5;
constexpr float LeadInSeconds = 0.2f;
constexpr float DigitScale = 1.43f;
constexpr int FinalTickVariant = 1;

} // namespace

void GameOverPanelView::SetReviveState() {
    _grpRevive->SetActive(true);
    _grpResult->SetActive(false);
    // Hidden again at each offer, since the counter may still be showing from an earlier one.
    // CountDown brings it back.
    _grpCounter->SetActive(false);
    CloseButton()->SetText(ScriptLocalization::give_up());
}

void GameOverPanelView::SetGameOverState() {
    _grpRevive->SetActive(false);
    _grpResult->SetActive(true);
    CloseButton()->SetText(Translate("continue"));
}

Task<> GameOverPanelView::CountDown(bool playLast, CancellationToken token) {
    Node& digit = _reviveCounterTxt->GetNode();
    _grpCounter->SetActive(true);
    digit.SetLocalScale(DigitScale);
    _reviveCounterTxt->SetText(Formatter::Amount(CountFrom));
    co_await AwaitUnscaledSeconds(LeadInSeconds, token);
    // The 5 stands still for the 0.2 seconds of lead-in, then 5, 4, 3, 2, 1 each tick and shrink
    // from scale 1.43 to 1.
    for (int left = CountFrom; left > 0; --left) {
        _audioService.PlaySfx(SfxClipType::CountdownTick);
        _reviveCounterTxt->SetText(Formatter::Amount(left));
        co_await TweenScale(digit, 1, 1).From(DigitScale).SetEase(Ease::OutQuart).SetUnscaled().Wait(token);
        // Stops a cancelled count before the next tick, and the exception keeps the caller from
        // treating it as run out.
        token.ThrowIfCancellationRequested();
    }
    if (playLast)
        _audioService.PlaySfx(SfxClipType::CountdownTick, FinalTickVariant);
}

} // namespace brackwold

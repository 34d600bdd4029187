/*
 * Merges three reactive flags into one pause state. Pausing takes effect at once, while resuming
 * runs as a task that a newer change of state cancels.
 */
#include "game/run/pause/run_pause_presenter.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/pause/i_pause_service.h"
#include "game/run/pause/gameplay_pause_menu_view.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"
#include "game/run/player/input/arrow_keys.h"
#include "game/run/player/input/touch_control_view.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

constexpr float GraceSeconds = 1;

} // namespace

void RunPausePresenter::Initialize() {
    CombineLatestValuesIsAnyTrue({_panels.AnyPanelsOpen(), _menu.IsVisible(), _potions.PotionsMenuIsOpened()})
        .Subscribe([this](bool isAnyOpen) { SetPaused(isAnyOpen); })
        .AddTo(_disposer);
}

void RunPausePresenter::Dispose() {
    _pause.Unpause();
}

void RunPausePresenter::SetPaused(bool isPaused) {
    // Clearing comes first, so a menu opened during the grace time is not unpaused by the older
    // task.
    _grace.Clear();
    _joystick.SetIsVisible(!isPaused);
    if (isPaused)
        _pause.Pause();
    else if (_pause.IsPaused())
        ResumeAfterGrace(_grace.Token()).Forget();
}

Task<> RunPausePresenter::ResumeAfterGrace(CancellationToken token) {
    // The limit counts unscaled seconds, so a stopped game clock cannot hold it up.
    co_await WhenAny({IgnoreResult(FirstValue(_joystick.OnTouchStarted(), token)),
                      AwaitUntil([this] { return WasArrowKeyPressed(_input); }, token),
                      AwaitUnscaledSeconds(GraceSeconds, token)});
    // The wait can also end because it was cancelled, and that must not unpause the game.
    token.ThrowIfCancellationRequested();
    _pause.Unpause();
}

} // namespace brackwold

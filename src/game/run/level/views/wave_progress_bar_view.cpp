/*
 * Shows a level's waves as badges on a track with two sliders, and animates the step to the next
 * wave. Setup builds the badges and has to run before SetProgress, which first puts everything in
 * the state before the step and then plays the change. Both stop the previous animation first. The
 * sequence runs on unscaled time.
 */
#include "game/run/level/views/wave_progress_bar_view.h"

#include "base/math/scalar.h"
#include "engine/canvas/progress_bar.h"
#include "engine/input/input.h"
#include "engine/scene/node_tweens.h"
#include "game/run/level/level_config.h"
#include "game/run/level/views/wave_progress_unit_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/formatter.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

void WaveProgressBarView::Setup(const LevelConfig& level) {
    // Has to precede the destruction of the badges, since the animation's callbacks hold
    // references to them.
    _animation.Kill();
    _unitsParent->DestroyChildren();
    _units.clear();
    for (int index = 0; index < level.LevelWaveCount(); ++index) {
        auto& unit = _unitsParent->Instantiate(_progressUnitView).Require<WaveProgressUnitView>();
        const WaveType type = level.GetWaveData(index).WaveType;
        unit.SetWaveType(type);
        unit.ToolTip().SetText(Formatter::WaveType(type, index + 1));
        // A frame later, so that the release which made the click does not hide the bubble again.
        unit.ToolTipButton()
            .OnButtonClicked()
            .DelayFrames(1)
            .Subscribe([&unit] { unit.ToolTip().Trigger(); })
            .AddTo(unit.Lifetime());
        _units.push_back(&unit);
    }
    // Leaves all badges waiting and both sliders at the start, as PlaceOf clamps negative indexes
    // to 0.
    SetProgress(-1);
}

Tween WaveProgressBarView::SetProgress(int completedWaves) {
    _animation.Kill();
    _animation = Tween::Sequence(*this).SetUnscaled();
    for (int index = 0; index < std::ssize(_units); ++index)
        _units[index]->SetIsCompleted(index < completedWaves, false);
    // Both sliders start one step back. With 5 badges and 2 waves done they stand at 0 and 0.25,
    // and then slide to 0.25 and 0.5.
    _progressSlider->SetValue(PlaceOf(completedWaves - 2));
    _progressSliderRed->SetValue(PlaceOf(completedWaves - 1));
    if (completedWaves == 0)
        _units.at(0)->SetInProgress();
    // Nothing to play before the first wave or after the last, so the sequence goes back empty.
    if (completedWaves <= 0 || completedWaves >= std::ssize(_units))
        return _animation;

    WaveProgressUnitView& done = *_units[completedWaves - 1];
    WaveProgressUnitView& next = *_units[completedWaves];
    // Puts the wave just won back to its fighting look, so that the flip can turn it to completed
    // in view.
    done.SetInProgress();
    // At a slide duration of 0.3 the whole step takes 1.5 seconds: twice a pause of 0.3, a slide
    // of 0.3 and a flip of 0.15.
    return _animation.AppendInterval(_sliderMoveDuration)
        .Append(Slide(*_progressSlider, completedWaves - 1))
        .Append(Flip(done, [&done] { done.SetIsCompleted(true, true); }))
        .AppendInterval(_sliderMoveDuration)
        .AppendCallback([&done] { done.SetIsCompleted(true, false); })
        .Append(Slide(*_progressSliderRed, completedWaves))
        .Append(Flip(next, [&next] { next.SetInProgress(); }));
}

void WaveProgressBarView::Update() {
    if (!_input.WasPointerReleased())
        return;
    for (const WaveProgressUnitView* unit : _units)
        unit->ToolTip().SetVisible(false);
}

// Spreads the badges evenly from 0 to 1: of 5, index 2 lies at 2 / 4 = 0.5. The lower limit of 1
// avoids a division by zero with a single badge.
float WaveProgressBarView::PlaceOf(int waveIndex) const {
    return Clamp01(static_cast<float>(waveIndex) / std::max(1.0f, static_cast<float>(_units.size()) - 1));
}

// Narrows the badge to nothing, runs the turn while it cannot be seen, and widens it again.
Tween WaveProgressBarView::Flip(WaveProgressUnitView& unit, std::function<void()> turn) const {
    const float seconds = _sliderMoveDuration / 4;
    return Tween::Sequence(unit)
        .Append(TweenScaleX(unit.IconScaleRoot(), 0, seconds))
        .AppendCallback(std::move(turn))
        .Append(TweenScaleX(unit.IconScaleRoot(), 1, seconds))
        .SetEase(Ease::InOutQuint);
}

Tween WaveProgressBarView::Slide(ProgressBar& slider, int toWaveIndex) const {
    return TweenMember(slider, &ProgressBar::Value, &ProgressBar::SetValue, PlaceOf(toWaveIndex), _sliderMoveDuration);
}

} // namespace brackwold

#pragma once

#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "game/run/level/views/i_wave_progress_bar.h"

#include <functional>
#include <vector>

namespace brackwold {

class Input;
class ProgressBar;
class WaveProgressUnitView;
struct LevelConfig;

/// The waves of a level as badges along a track: `<run.level.wave_progress_bar/>`. A tap on a badge names its wave.
class WaveProgressBarView final : public Component, public IWaveProgressBar {
public:
    void Setup(const LevelConfig& level) override;

    /// Plays the step from the last completed wave to the next. Below zero, no wave is marked at all.
    Tween SetProgress(int completedWaves);

    const std::vector<WaveProgressUnitView*>& Units() const { return _units; }

    COMPONENT(WaveProgressBarView, _progressUnitView, _progressSlider, _progressSliderRed, _unitsParent,
              _sliderMoveDuration);

private:
    void Update() override;
    float PlaceOf(int waveIndex) const;
    Tween Flip(WaveProgressUnitView& unit, std::function<void()> turn) const;
    Tween Slide(ProgressBar& slider, int toWaveIndex) const;

    Input& _input = Inject();
    TemplateRef _progressUnitView;
    ProgressBar* _progressSlider = nullptr;
    /// Leads by one wave.
    ProgressBar* _progressSliderRed = nullptr;
    Node* _unitsParent = nullptr;
    float _sliderMoveDuration = 0.3f;
    std::vector<WaveProgressUnitView*> _units;
    Tween _animation;
};

} // namespace brackwold

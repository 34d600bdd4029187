#include "game/run/player/player_charged_effect_presenter.h"

#include "base/reactive/combine.h"
#include "engine/render/world_bar.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/views/player_floating_text_view.h"

namespace brackwold {

void PlayerChargedEffectPresenter::Initialize() {
    _view.SecondarySlider().SetFillColor(_model.SliderColor());
    CombineLatestNonAlloc(_model.Enabled(), _model.IsActive(), _model.Progress(), _model.ActiveTimer().TimerProgress())
        .Subscribe([this] { RefreshBar(); })
        .AddTo(_disposer);
    _model.IsActive().IfTrue().Subscribe([this] { Announce(); }).AddTo(_disposer);
}

void PlayerChargedEffectPresenter::RefreshBar() {
    const bool isActive = _model.IsActive().Value();
    const int target = _model.Target();
    const float charge = target > 0 ? _model.Progress().Value() / static_cast<float>(target) : 0;

    WorldBar& bar = _view.SecondarySlider();
    bar.SetActive(_model.Enabled().Value());
    bar.SetValue(isActive ? 1 - _model.ActiveTimer().TimerProgress().Value() : charge);
    _view.SecondarySliderGlow().SetActive(isActive);
}

void PlayerChargedEffectPresenter::Announce() {
    _audio.PlaySfx(SfxClipType::HeroChargedEffect);
    _texts.Spawn(&_view.GroupHub()).Show(_model.GetLocalizedName(), _texts);
}

} // namespace brackwold

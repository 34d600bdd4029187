#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/app/stats/stat.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/player/i_player_charged_effect_model.h"

namespace brackwold {

class IPlayerHealthModel;
class IStatModifierPool;

class PlayerChargedEffectModel final : public IPlayerChargedEffectModel, public IInitializable {
public:
    PlayerChargedEffectModel();
    void Initialize() override;

    const ReactiveProperty<bool>& Enabled() const override { return _enabled; }
    const ReactiveProperty<ChargedEffectActivation>& IsActiveFromPickup() const override { return _activation; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<float>& Progress() const override { return _progress; }
    int Target() const override;
    ICountdownTimer& ActiveTimer() const override { return _activeTimer; }
    Color SliderColor() const override;
    std::string GetLocalizedName() const override;
    double Duration() const override { return _durationStat.Value(); }

    void Setup(const ChargedEffectData& data, bool isEnabled) override;
    void Deactivate() override { End(true); }
    void Charge(float amount, bool fromPickup) override;
    void FullCharge() override;

private:
    /// What comes back after the phase that a pick-up granted.
    struct Suspended {
        float Progress = 0;
        bool WasEnabled = false;
    };

    void Activate(bool fromPickup);
    void End(bool resetProgress);

    IDisposer& _disposer = Inject();
    IPlayerHealthModel& _health = Inject();
    IStatModifierPool& _modifiers = Inject();
    ICountdownTimerFactory& _timers = Inject();

    ICountdownTimer& _activeTimer = _timers.Create(TimeType::Scaled, _disposer);
    ReactiveProperty<bool> _enabled;
    ReactiveProperty<ChargedEffectActivation> _activation;
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<float> _progress;
    ReactiveProperty<double> _durationBase;
    ReactiveProperty<double> _requirementBase;
    Stat _durationStat{_durationBase};
    Stat _requirementStat{_requirementBase};
    std::string _nameLocaKey;
    std::optional<Suspended> _suspended;
};

} // namespace brackwold

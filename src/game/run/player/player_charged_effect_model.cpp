#include "game/run/player/player_charged_effect_model.h"

#include "game/localisation/script_localization.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/views/player_floating_text_view.h"

namespace brackwold {

PlayerChargedEffectModel::PlayerChargedEffectModel() {
    _modifiers.ApplyModifiers(StatType::UltimateDuration, _durationStat, _disposer);
    _modifiers.ApplyModifiers(StatType::UltimateRequirement, _requirementStat, _disposer);
    _isActive.Follow(_activation.Map([](const ChargedEffectActivation& now) { return now.IsActive; })).AddTo(_disposer);
}

void PlayerChargedEffectModel::Initialize() {
    _health.IsDead().IfTrue().Subscribe([this] { End(false); }).AddTo(_disposer);
    _activeTimer.OnExpire().Subscribe([this] { End(true); }).AddTo(_disposer);
}

int PlayerChargedEffectModel::Target() const {
    // Modifiers are tuned in single precision, so 10 less 20% comes out just under 8.
    return static_cast<int>(static_cast<float>(_requirementStat.Value()));
}

Color PlayerChargedEffectModel::SliderColor() const {
    return HeroAnnouncementColor;
}

std::string PlayerChargedEffectModel::GetLocalizedName() const {
    return _nameLocaKey.empty() ? std::string() : Translate(_nameLocaKey);
}

void PlayerChargedEffectModel::Setup(const ChargedEffectData& data, bool isEnabled) {
    _durationBase.Set(data.Duration);
    _requirementBase.Set(data.TriggerAmount);
    _nameLocaKey = data.NameLocaKey;
    _progress.Set(0);
    _enabled.Set(isEnabled);
}

void PlayerChargedEffectModel::Charge(float amount, bool fromPickup) {
    if (!_enabled.Value() || _isActive.Value() || _health.IsDead().Value())
        return;
    _progress.Set(_progress.Value() + amount);
    if (_progress.Value() >= static_cast<float>(Target()))
        Activate(fromPickup);
}

void PlayerChargedEffectModel::FullCharge() {
    if (_health.IsDead().Value())
        return;
    if (!_suspended)
        _suspended = {_isActive.Value() ? 0 : _progress.Value(), _enabled.Value()};
    _enabled.Set(true);
    Activate(true);
}

void PlayerChargedEffectModel::Activate(bool fromPickup) {
    _activeTimer.StartFromNow(Duration());
    // A phase of no length has expired already.
    if (_activeTimer.IsRunning().Value())
        _activation.Set({true, fromPickup});
}

void PlayerChargedEffectModel::End(bool resetProgress) {
    _activeTimer.Cancel();
    if (resetProgress)
        _progress.Set(0);
    _activation.Set({});
    if (const std::optional<Suspended> before = std::exchange(_suspended, std::nullopt)) {
        _progress.Set(before->Progress);
        _enabled.Set(before->WasEnabled);
    }
}

} // namespace brackwold

/*
 * Listens to weapon shots and now and then switches the Overheat effect and its aura on for a
 * timed spell. The end of the timer and the hero's death both lead to the same cool-down. Whether
 * the hero has the effect is looked up once, in Initialize; without it nothing is subscribed.
 */
#include "game/run/player/ultimates/tinkerer/unique_effect_overheat_presenter.h"

#include "base/random/i_random.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/ui/format/colors.h"

namespace brackwold {

namespace {

constexpr UniqueEffectType Overheat = UniqueEffectType::TinkererOverheat;
constexpr Vec2 TextOffset{0, 2};
constexpr float TextSeconds = 0.3f;

} // namespace

void UniqueEffectOverheatPresenter::Initialize() {
    if (!_statModifierPool.HasUniqueEffect(Overheat))
        return;
    const auto coolDown = [this] {
        // Needed on death, when the timer may still be running and would block a new overheat
        // until it ran out.
        _timer.Cancel();
        EnableOverheat(false);
    };
    _timer.OnExpire().Subscribe(coolDown).AddTo(_disposer);
    _playerHealthModel.IsDead().IfTrue().Subscribe(coolDown).AddTo(_disposer);
    _gameEventsModel.OnWeaponShot().Subscribe([this](const ShootDto& shot) { OnWeaponShot(shot); }).AddTo(_disposer);
}

void UniqueEffectOverheatPresenter::OnWeaponShot(const ShootDto& shot) {
    if (_timer.IsRunning().Value() || _playerHealthModel.IsDead().Value())
        return;
    const IWeaponModel* mines = _powerUpsPool.Weapons().GetValueOrDefault(WeaponId::ExplosiveMines);
    if (!mines || !mines->WeaponData().IsWeaponOrEvo(shot.WeaponId))
        return;
    // Rolled last, so only a shot that could start an overheat uses up a roll. With a chance of
    // 0.1, one such shot in ten overheats on average.
    if (!_random.Proc(_statModifierPool.UnlockedCoreSkillValue(Overheat).value_or(_settings.Chance)))
        return;
    EnableOverheat(true);
    // The stat is a factor: 5 seconds at 1.2 become 6. It is read once, so a later change leaves
    // the running timer alone.
    _timer.StartFromNow(_settings.Duration * _playerStatsModel.Get(StatType::ExtraRageDuration).Value());
    _floatingTextSpawner.Spawn(_playerHeroView.Position() + TextOffset, "Overheat!", Colors::RedText, TextSeconds);
}

void UniqueEffectOverheatPresenter::EnableOverheat(bool isOverheated) {
    _statModifierPool.ToggleUniqueEffect(Overheat, isOverheated);
    _playerHeroView.SetOverheatAuraVisible(isOverheated);
}

} // namespace brackwold

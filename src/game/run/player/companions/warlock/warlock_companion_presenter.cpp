/*
 * Scales the hero's speed and the staff's cooldown into a demon's stats, and stages its arrival.
 * Activate starts Spawn, which shows the demon at scale 0, waits, grows it and only then lets it
 * begin. Hiding it cancels the token on which these steps wait.
 */
#include "game/run/player/companions/warlock/warlock_companion_presenter.h"

#include "base/tasks/waits.h"
#include "base/tween/tween.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

// Gives a stream, so the result follows the stat: a cooldown of 2 with a factor of 0.5 gives 1,
// and changes when the cooldown does.
Observable<double> Times(const IStatValue& stat, float factor) {
    return stat.Current().Map([factor](double value) { return value * factor; });
}

} // namespace

WarlockCompanionModel::WarlockCompanionModel(IWeaponModel& staff, const WarlockCompanionData& data)
    : _staff(staff),
      _data(data),
      _movementStat(Times(_playerStats.Get(StatType::CharacterMovementSpeed), data.SpeedMultiplier)),
      _attackCooldownStat(Times(*staff.Stats().GetValue(StatType::WeaponCooldown), data.AttackSpeedMultiplier)) {
    _stats.Add(StatType::CharacterMovementSpeed, &_movementStat);
    _stats.Add(StatType::WeaponCooldown, &_attackCooldownStat);
}

WarlockCompanionPresenter::WarlockCompanionPresenter(const WarlockCompanionModel& model, SfxClipType spawnSound)
    : RangedCompanionPresenter(model, model.Data(), spawnSound), _model(model) {}

void WarlockCompanionPresenter::Activate() {
    // Sets the flag and tests its old value in one step, so a second call cannot start a second
    // Spawn.
    if (!std::exchange(_isSummoned, true))
        Spawn().Forget();
}

void WarlockCompanionPresenter::Deactivate() {
    // Cleared so that the next Activate can summon again.
    _isSummoned = false;
    RangedCompanionPresenter::Deactivate();
}

Task<> WarlockCompanionPresenter::Spawn() {
    // It may still be leaving.
    View().SetActive(false);
    // GrowTo starts from the current scale, so this makes the growth begin at nothing.
    View().PivotTransform().SetLocalScale(0);
    Appear();
    const CancellationToken token = WhileOut();
    co_await AwaitSeconds(_model.Data().SpawnDuration, token);
    co_await GrowTo(1, _model.Data().AppearDuration, Ease::InOutSine);
    // Begin must not run for a demon dismissed while it was growing.
    token.ThrowIfCancellationRequested();
    Begin();
}

Task<> WarlockCompanionPresenter::GrowTo(float scale, float seconds, Ease ease) {
    Node& pivot = View().PivotTransform();
    const auto setScale = [&pivot](float value) { pivot.SetLocalScale(value); };
    return Tween::Value(pivot.LocalScale().X, scale, seconds, setScale).SetEase(ease).SetLink(pivot).Wait(WhileOut());
}

} // namespace brackwold

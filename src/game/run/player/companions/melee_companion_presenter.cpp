/*
 * Makes a companion hunt the enemies that its trigger senses, strike those in reach and draw some
 * of them onto itself. Each physics step keeps or picks a target, then walks, waits or attacks;
 * with no target it follows the hero. Taunting runs apart from that, on the trigger's enter and
 * exit events, with the view's pivot as the mark of this companion's own taunts.
 */
#include "game/run/player/companions/melee_companion_presenter.h"

#include "game/app/audio/i_audio_service.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

namespace {

constexpr float RoamRadius = 3;
constexpr float AttackRangeSqr = 3;
constexpr float AttackClipSpeed = 3;
constexpr int StrikeSoundIndex = 1;

} // namespace

MeleeCompanionPresenter::MeleeCompanionPresenter(const ICompanionModel& model, const CompanionData& data,
                                                 const TemplateRef& strike)
    : CompanionPresenter(model, data, SfxClipType::ShamanCompanion, RoamRadius),
      _stats(model),
      _strikes(InstantiateViewPool<BriefStrikeView>(_scope, strike, 0, false)) {}

void MeleeCompanionPresenter::Setup() {
    CompanionPresenter::Setup();
    View().TriggerView().EnemyEnteredObservable().Subscribe([this] { Taunt(); }).AddTo(_disposer);
    View()
        .TriggerView()
        .EnemyExitedObservable()
        .Subscribe([this] {
            // Letting go of enemies that left makes room under TauntCount() for others that are
            // still near.
            ReleaseTaunts();
            Taunt();
        })
        .AddTo(_disposer);
}

void MeleeCompanionPresenter::Deactivate() {
    CompanionPresenter::Deactivate();
    ReleaseTaunts();
}

void MeleeCompanionPresenter::Act() {
    // A target is kept while it lives and is sensed, so the companion doesn't waver between
    // enemies. The check for life comes first, as the handle is dereferenced after it.
    if (!IsLivingEnemy(_lastTarget) || !View().TriggerView().Contains(*_lastTarget))
        _lastTarget = View().TriggerView().FirstAlive();
    if (!_lastTarget) {
        FollowPlayer();
        return;
    }
    if (State() != CompanionState::Hunting)
        SwitchState(CompanionState::Hunting);

    const Vec2 way = _lastTarget->Position() - View().Position();
    const bool hasPreyInReach = Reach().FirstAlive();
    // An enemy in reach is enough to stop for, even when the target itself is farther off.
    if (!hasPreyInReach && way.LengthSquared() > AttackRangeSqr) {
        // It may have been idling between attacks without leaving Hunting, so the walk clip is
        // asked for again.
        View().Walk();
        MoveTowards(_lastTarget->Position());
        return;
    }
    if (!hasPreyInReach)
        View().SetDirection(way);
    if (IsAttackReady())
        SwitchState(CompanionState::Attack);
    else
        View().Idle();
}

Task<> MeleeCompanionPresenter::Strike(WeaponId weaponId, SfxClipType sound) {
    const ShootDto shot{.WeaponId = weaponId,
                        .ProjectileDamage = _stats.ValueOf(StatType::WeaponDamage),
                        .Radius = _stats.ValueOf(StatType::WeaponArea)};
    // Not awaited, so the strike is released along with the clip and not after its charge.
    View().Hit(AttackClipSpeed).Forget();
    _audioService.PlaySfx(sound, StrikeSoundIndex);
    BriefStrikeView& strike = WeaponPresenter::Release(_strikes, View().AttackOrigin().Position(), shot);
    strike.SetRotation(View().PivotTransform().Rotation());
    return strike.Shoot();
}

void MeleeCompanionPresenter::Taunt() {
    for (const Handle<EnemyView>& enemy : View().TriggerView().Enemies()) {
        if (std::ssize(_tauntedEnemies) >= TauntCount())
            return;
        // An enemy that already has a taunt is passed over, so none is listed twice or taken from
        // whoever taunts it.
        if (IsLivingEnemy(enemy) && !enemy->TauntTransform()) {
            enemy->SetTauntTransform(&View().PivotTransform());
            _tauntedEnemies.push_back(enemy);
        }
    }
}

void MeleeCompanionPresenter::ReleaseTaunts() {
    std::erase_if(_tauntedEnemies, [this](const Handle<EnemyView>& enemy) {
        // An enemy that is gone, or that now follows another taunt, leaves the list untouched;
        // only this companion's own taunt is cleared below.
        if (!enemy || enemy->TauntTransform() != &View().PivotTransform())
            return true;
        if (View().TriggerView().Contains(*enemy))
            return false;
        enemy->SetTauntTransform(nullptr);
        return true;
    });
}

} // namespace brackwold

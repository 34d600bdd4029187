/*
 * Paces out one chain per projectile and starts the cooldown once the whole volley has left. A
 * travelling chain waits for each strike to land before it jumps from the enemy just hit; an
 * instant one releases all its strikes in one go. Both pick targets from the list taken at the
 * shot, and both build each strike through the same step, which weakens it by its jump number.
 */
#include "game/powerups/weapons/chain_lightning/chain_lightning_presenter.h"

#include "base/random/i_random.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/chain_lightning/lightning_projectile_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

ChainLightningPresenter::ChainLightningPresenter(WeaponId weaponId, const TemplateRef& strike)
    : WeaponPresenter(weaponId), _strikes(CreatePool<LightningProjectileView>(strike)) {}

Task<> ChainLightningPresenter::Volley(ShootDto shot) {
    const int chains = shot.EnemyTargets.Count() > 0 ? shot.ProjectileAmount : 0;
    co_await PacedVolley(chains, UsualStep(), [&](int) {
        // The instant chain is done before this returns, so it can borrow the shot. The travelling
        // one outlives the volley and needs its own copy.
        if (_isEvolution)
            InstantChain(shot);
        else
            TravellingChain(shot).Forget();
    });
    _model.StartCooldown();
}

Task<> ChainLightningPresenter::TravellingChain(ShootDto shot) {
    const float travelSeconds = _settings.BaseSpeed / shot.Speed;
    Handle<Node> origin = _playerHeroView.GetNode();
    // The duration is a budget for the chain: at 0.5 seconds a jump, 1.2 seconds leave 0.7, then
    // 0.2, and the third strike runs out on its way.
    for (int jump = 0; origin && shot.Duration > 0; ++jump) {
        const Handle<EnemyView> target = SelectEnemy(shot);
        if (!target)
            break;
        const bool landed =
            co_await ReleaseStrike(shot, origin->Position(), jump).Travel(origin, target, travelSeconds);
        // The target may have vanished during the wait, so its handle is tested again before its
        // node becomes the next origin.
        if (!landed || !target || shot.EnemyTargets.Count() < 2)
            break;
        origin = target->GetNode();
        shot.Duration -= travelSeconds;
    }
}

void ChainLightningPresenter::InstantChain(const ShootDto& shot) {
    Node* origin = &_playerHeroView.GetNode();
    const int maxJump = CalculateMaxJump(shot);
    // Flash hits a frame later at the earliest, so no enemy dies from this chain while it is still
    // choosing targets.
    for (int jump = 0; jump <= maxJump; ++jump) {
        EnemyView* target = SelectEnemy(shot);
        if (!target)
            return;
        ReleaseStrike(shot, origin->Position(), jump).Flash(origin, target).Forget();
        origin = &target->GetNode();
    }
}

int ChainLightningPresenter::CalculateMaxJump(const ShootDto& shot) const {
    // This is the number of the last jump, counted from 0. A duration of 1.2, a speed of 4 and a
    // base speed of 2 give 2 + 1 = 3, unless fewer enemies were in sight.
    return std::min(shot.EnemyTargets.Count(), static_cast<int>(shot.Duration * shot.Speed / _settings.BaseSpeed) + 1);
}

EnemyView* ChainLightningPresenter::SelectEnemy(const ShootDto& shot) {
    // The list is kept only to reuse its memory; its pointers count for this one pick.
    _candidates.clear();
    for (const Handle<EnemyView>& enemy : shot.EnemyTargets) {
        if (IsLivingEnemy(enemy) && enemy->IsVisible())
            _candidates.push_back(enemy.Get());
    }
    return _candidates.empty() ? nullptr : _random.Pick(_candidates);
}

LightningProjectileView& ChainLightningPresenter::ReleaseStrike(ShootDto shot, Vec2 origin, int jump) {
    const std::vector<float>& factors =
        _chainStabilityEffectActive ? _settings.DamageReductionChainStability : _settings.DamageReduction;
    // The first strike keeps the full damage. With shares of 1, 0.8 and 0.6, jump 1 deals 0.8 and
    // jump 5 still 0.6. The list must not be empty.
    if (jump > 0)
        shot.ProjectileDamage *= jump < std::ssize(factors) ? factors[jump] : factors.back();
    PlayShootSound();
    return Release(_strikes, origin, shot);
}

void InstallChainLightning(Container& container) {
    BindWeaponSettings<ChainLightningSettings>(container, WeaponId::ChainLightning);
    BindWeapon<ChainLightningPresenter>(container, WeaponId::ChainLightning,
                                        "powerups/weapons/chain_lightning/lightning");
    BindWeapon<ChainLightningPresenter>(container, WeaponId::EvolutionChainLightning,
                                        "powerups/weapons/chain_lightning/lightning_evolution");
}

} // namespace brackwold

#pragma once

#include "base/inject/container.h"
#include "base/tasks/task.h"
#include "engine/scene/scene_bindings.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/unique_effect_type.h"
#include "game/powerups/views/weapon_view.h"

#include <functional>

namespace brackwold {

class IPlayerHealthModel;
class IPowerUpsPool;
class IStatModifierPool;
struct PlayerConfig;
struct PowerUpsConfig;

/// What became of one turn of a volley. A skipped turn costs no time.
enum class VolleyTurn { Released, Skipped, OutOfTargets };

/// Turns the shots of one weapon into views on the field. The weapon's clock stops with each shot, so a presenter has
/// to call `_model.StartCooldown()` once it is done with it.
class WeaponPresenter : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    /// Shows a view that carries the shot and knows its way back to the pool.
    template <typename View>
    static View& Release(IViewPool<View>& pool, Vec2 origin, const ShootDto& shot) {
        View& view = pool.Spawn(origin);
        view.Initialize(shot);
        WeaponView::SetViewPool(view, pool);
        view.SetActive(true);
        return view;
    }

protected:
    explicit WeaponPresenter(WeaponId weaponId);

    virtual void Shoot(const ShootDto& shot) = 0;

    /// Gives turn 0 at once, and each further one a step of game time after the last release.
    Task<> PacedTurns(int count, float step, std::function<VolleyTurn(int)> takeTurn);
    /// The same, where every turn releases.
    Task<> PacedVolley(int count, float step, std::function<void(int)> release);
    /// One turn for each projectile that has a target. Targets that are gone are skipped, but not dead ones.
    Task<> PacedVolleyAtTargets(ShootDto shot, float step, std::function<void(EnemyView&)> release);
    /// The seconds between the releases of most volleys.
    float UsualStep() const;
    /// How many projectiles of the shot have a direction. A shortfall is the aim's fault, and is logged.
    static int AimedProjectiles(const ShootDto& shot, std::string_view presenter);

    /// A pool of this presenter's own, whose views come hidden.
    template <typename View>
    IViewPool<View>& CreatePool(TemplateRef source) {
        return InstantiateViewPool<View>(_scope, std::move(source), 0, false);
    }
    /// Builds a view that follows the hero without turning.
    Node& AttachToHero(const TemplateRef& source);

    void PlayShootSound();
    /// Of this weapon or of another, such as its evolution, from their tuning.
    SfxClipType ShootSound(WeaponId weaponId) const;
    /// Lets a call-out rise from the hero.
    void Announce(const std::string& text);
    bool HasUniqueEffect(UniqueEffectType type) const;
    /// True while the hero is dead, or the weapon is lost or evolved: views that outlive their shot must go.
    bool MustWithdraw() const;
    /// Signals whenever that may have become so.
    Observable<Unit> OnMustWithdraw() const;

    Container& _scope = Inject();
    IDisposer& _disposer = Inject();
    IAudioService& _audioService = Inject();
    IPlayerHealthModel& _playerHealthModel = Inject();
    IPowerUpsPool& _powerUpsPool = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    IPlayerHero& _playerHeroView = Inject();
    const PlayerConfig& _playerConfig = Inject();
    const PowerUpsConfig& _powerUpsConfig = Inject();
    IWeaponModel& _model;
};

/// Binds a presenter that serves several weapons, which differ in the template of their view.
template <typename Presenter>
void BindWeapon(Container& container, WeaponId weaponId, TemplateRef view) {
    container.BindInterfacesAsSingleTo<Presenter>(weaponId, std::move(view));
}

} // namespace brackwold

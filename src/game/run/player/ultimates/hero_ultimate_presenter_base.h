#pragma once

#include "base/inject/container.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

class FrameLoop;
class IAudioService;
class IGameEventsModel;
class IHeroCoreSkillModel;
class IPlayerChargedEffectModel;
class IPlayerDirectionModel;
class IPlayerModel;
class IStatModifierPool;
class PlayerHeroView;
struct EffectsConfig;

/// One hero's ultimate: what charges it, and what it does while it is active. The charge and its timer are kept by
/// IPlayerChargedEffectModel, which sets the ultimate off by itself when the bar is full.
///
/// Bind a subclass with BindUltimate. It is then made only in the runs of its own hero.
class HeroUltimatePresenterBase : public ITickable, public TaskOwner {
public:
    HeroUltimatePresenterBase();

    /// Sets the charge bar up, even while the ultimate is locked: a pick-up can still set it off.
    void Start();

protected:
    using DamageFilter = std::function<bool(const EnemyDamagedEvent&)>;

    /// Says what charges the ultimate.
    virtual void Initialize() = 0;
    /// Called with false after Initialize, and then on every change.
    virtual void SetUltimateActive(bool isActive) = 0;
    /// Called on each frame of the active phase in which time passes.
    virtual void TickActive(float /*seconds*/) {}

    void IncrementCharge(int amount = 1);
    void ChargeOnHits(DamageFilter counts, int amount = 1);
    void ChargeOnPrimaryHits();
    /// The filter sees the killing blow. Without one, every death counts.
    void ChargeOnKills(DamageFilter counts = nullptr);
    void ChargeOnStatusEffect(StatusEffectType type);

    /// These two accept the hero's first weapon and its evolution.
    bool IsPrimaryHit(const EnemyDamagedEvent& hit) const;
    bool IsWeaponHit(const EnemyDamagedEvent& hit) const;

    bool IsActive() const;
    /// Is cleared when the active phase ends.
    IDisposer& WhileActive() { return _whileActive; }
    bool IsUnlocked() const;
    /// The value of the ultimate's core skill. While that is locked, it is the value of its first level.
    float SkillValue() const;
    /// Switches the modifiers that the ultimate has under `ToggleableUniqueEffects`.
    void ToggleUltimateEffect(bool isEnabled);
    /// Turns the hero anticlockwise from where the last call left it.
    void SpinHero(float degrees);
    /// Meanwhile the joystick moves the hero without turning it. Afterwards the hero faces its way again.
    void TakeOverFacing(bool isTaken);

    IDisposer& _disposer = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    IAudioService& _audioService = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    IGameEventsModel& _gameEventsModel = Inject();
    PlayerHeroView& _playerHeroView = Inject();
    /// The hero's first weapon, also once it has evolved.
    IWeaponModel& _weaponModel;

private:
    void Tick() final;

    const EffectsConfig& _effectsConfig = Inject();
    const FrameLoop& _frames = Inject();
    const IPlayerDirectionModel& _directionModel = Inject();
    IPlayerModel& _playerModel = Inject();
    Tickables& _tickables = Inject();
    const IHeroCoreSkillModel& _skill;
    TransientDisposer _whileActive;
    float _spinAngle = 0;
};

using UltimateFactory = HeroUltimatePresenterBase& (*)(Container&);
void BindUltimate(Container& container, HeroId hero, UltimateFactory create);

template <typename Presenter>
void BindUltimate(Container& container, HeroId hero) {
    BindUltimate(container, hero,
                 [](Container& scope) -> HeroUltimatePresenterBase& { return scope.Create<Presenter>(); });
}

} // namespace brackwold

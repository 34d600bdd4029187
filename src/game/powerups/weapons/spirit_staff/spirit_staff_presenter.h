#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class DamageAuraView;
class ISpiritAnimal;
class IWeaponCompanions;
class SpiritStaffView;
struct ShamanCompanionData;
struct ShamanData;

/// What both spirit staffs do: they draw the circle and summon animals of their own, and keep their clock until those
/// are dismissed. Every further shot renews the circle and revives the dead.
class SpiritStaffPresenterBase : public WeaponPresenter {
public:
    void Initialize() override;

protected:
    SpiritStaffPresenterBase(WeaponId weaponId, const TemplateRef& circle);

    void Summon(const ShootDto& shot, const std::vector<ShamanCompanionData>& animals);
    virtual bool MustDismiss() const = 0;
    virtual void Deactivate();

    const ShamanData& _data = Inject();
    /// Made at the first shot.
    std::vector<ISpiritAnimal*> _companions;

private:
    void CreateCompanions(const std::vector<ShamanCompanionData>& animals);

    IWeaponCompanions& _weaponCompanions = Inject();
    SpiritStaffView& _circle;
};

/// Its animals outlast the hero's death. With the forge's guardian, the closest leaps to a hero who is hit.
class SpiritStaffPresenter final : public SpiritStaffPresenterBase {
public:
    SpiritStaffPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    bool MustDismiss() const override { return !_model.IsActive() || _model.IsEvolved().Value(); }
    void OnPlayerDamaged();

    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _teleportCooldownTimer = _timers.Create(TimeType::Scaled, _disposer);
};

/// Adds a wider circle that hurts.
class SpiritStaffEvolutionPresenter final : public SpiritStaffPresenterBase {
public:
    SpiritStaffEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override;
    bool MustDismiss() const override { return MustWithdraw(); }
    void Deactivate() override;

    DamageAuraView& _damageCircle;
};

void InstallSpiritStaff(Container& container);

} // namespace brackwold

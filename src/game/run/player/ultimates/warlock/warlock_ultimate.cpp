/*
 * Charges on the staff's hits and, while active, keeps an infernal companion at work. The
 * companion is created on the first activation and reused after that, switched on and off.
 */
#include "game/run/player/ultimates/warlock/warlock_ultimate.h"

#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/run/player/companions/warlock/warlock_infernal_companion_presenter.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

class WarlockUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnPrimaryHits();
        // Primary hits are left out because the call above already charges on them; the other hits
        // of the weapon charge by an amount of their own.
        ChargeOnHits([this](const EnemyDamagedEvent& hit) { return IsWeaponHit(hit) && !IsPrimaryHit(hit); },
                     _settings.WarlockCurseUltimateCharge);
    }

    void SetUltimateActive(bool isActive) override {
        if (isActive && !_infernal) {
            const auto& model = _scope.Create<WarlockCompanionModel>(_weaponModel, _settings.Infernal);
            // The skill value is read only at this first summoning.
            _infernal = &_scope.Create<WarlockInfernalCompanionPresenter>(model, SkillValue());
        }
        // Switching off before the first activation finds no infernal.
        if (_infernal)
            isActive ? _infernal->Activate() : _infernal->Deactivate();
    }

    Container& _scope = Inject();
    const DemonStaffSettings& _settings = Inject();
    CompanionPresenter* _infernal = nullptr;
};

} // namespace

void InstallWarlockUltimate(Container& container) {
    BindUltimate<WarlockUltimatePresenter>(container, HeroId::Warlock);
}

} // namespace brackwold

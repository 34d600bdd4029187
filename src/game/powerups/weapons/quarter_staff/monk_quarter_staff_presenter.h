#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IPlayerChargedEffectModel;
class IPlayerShieldModel;
class IRandom;
class IPushbackWave;
class SlashView;
class WaveProjectileView;
struct MonkSettings;

/// The staff and its evolution: a flurry of strokes round the hero and gusts ahead of him. Every so many shots it
/// shoves the crowd away or raises the air shield.
class MonkQuarterStaffPresenter final : public WeaponPresenter {
public:
    MonkQuarterStaffPresenter(WeaponId weaponId, TemplateRef stroke, TemplateRef frontWave);

private:
    void Shoot(const ShootDto& shot) override;
    void Strike(const ShootDto& shot, int index);
    Task<> ShootFrontWaves(ShootDto shot);
    /// True, and announced, if the skill is due on this shot.
    bool TryProc(UniqueEffectType skill, int defaultInterval);
    void PlayPressureWave();
    Task<> ActivateShield();

    const MonkSettings& _settings = Inject();
    IRandom& _random = Inject();
    IPlayerShieldModel& _playerShieldModel = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    IViewPool<SlashView>& _strokes;
    IViewPool<WaveProjectileView>& _frontWaves;
    /// Made when it is first needed.
    IPushbackWave* _pressureWave = nullptr;
    /// Made when the shield first holds.
    Node* _airShield = nullptr;
    int _shootCount = 0;
    float _shieldSecondsLeft = 0;
};

void InstallQuarterStaff(Container& container);

} // namespace brackwold

#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IPlayerChargedEffectModel;
class SlashView;

struct KatanaSettings {
    /// Where a right-hand slash starts, for a hero who faces up. The left hand mirrors it.
    Vec2 Anchor;
    /// Degrees by which a slash points outwards from the hero's facing.
    float AnchorAngle = 0;
    RECORD(KatanaSettings, Anchor, AnchorAngle);
};

/// Cuts left and right in turn, and leaves each cut where it was made. It rests during the hero's ultimate.
class KatanaPresenter final : public WeaponPresenter {
public:
    KatanaPresenter(WeaponId weaponId, const TemplateRef& slash);

private:
    void Shoot(const ShootDto& shot) override;
    void Slash(const ShootDto& shot, int index);

    const KatanaSettings& _settings = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    IViewPool<SlashView>& _slashes;
    /// Carries over from one volley to the next.
    bool _nextIsRight = false;
};

void InstallKatana(Container& container);

} // namespace brackwold

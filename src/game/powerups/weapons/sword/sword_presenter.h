#pragma once

#include "base/math/color.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class ICollectionPersistence;
class IRandom;
class SlashView;

NAMED_ENUM(SwordParticleColor, Default, Blue, Red);

struct SwordSettings {
    /// The Knight's whirlwind comes with every so many shots; 0 means never.
    int WhirlwindInterval = 0;
    OrderedDictionary<SwordParticleColor, Color> Colors;
    RECORD(SwordSettings, WhirlwindInterval, Colors);
};

/// Swings to and fro in front of the hero, once for each projectile, in the colour of the edge chosen at the forge.
class SwordPresenter final : public WeaponPresenter {
public:
    SwordPresenter(WeaponId weaponId, const TemplateRef& swing);

private:
    void Shoot(const ShootDto& shot) override;
    void TryWhirlwind(ShootDto shot);
    void Swing(IViewPool<SlashView>& pool, const ShootDto& shot, bool isMirrored);
    SwordParticleColor ForgedColor() const;

    const SwordSettings& _settings = Inject();
    ICollectionPersistence& _collectionPersistence = Inject();
    IRandom& _random = Inject();
    IViewPool<SlashView>& _swings;
    IViewPool<SlashView>& _whirlwinds;
    int _shootCount = 0;
};

void InstallSword(Container& container);

} // namespace brackwold

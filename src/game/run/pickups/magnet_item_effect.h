#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "game/run/pickups/i_magnet_item_effect.h"

namespace brackwold {

class IEnemyDropItemSpawner;
class ILevelModel;
class IPlayerHealthModel;
class IStatModifierPool;
struct EffectsConfig;

/// Also pulls by itself: the coins of a coin rush, everything on a guild mission, what falls outside an arena, and
/// the whole field now and then for a hero with that effect.
class MagnetItemEffect final : public IMagnetItemEffect, public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    Observable<PickUpRequest> PickUpItem() const override { return _requests; }
    Task<> InitiateFinalMagnetism() override;
    void InitiateOneTimeMagnetism() override;
    void InitiateOneTimeMagnetism(EnemyDropItemView& view) override;
    void PickUpItemsInstantly() override { PickUpAll(true); }

private:
    Task<> AttractRecurringly();
    bool IsPulledAtOnce(const EnemyDropItemView& view) const;
    void PickUpAll(bool isInstant);

    IDisposer& _disposer = Inject();
    const EffectsConfig& _effectsConfig = Inject();
    IEnemyDropItemSpawner& _spawner = Inject();
    ILevelModel& _level = Inject();
    IPlayerHealthModel& _health = Inject();
    IStatModifierPool& _modifiers = Inject();

    Subject<PickUpRequest> _requests;
};

} // namespace brackwold

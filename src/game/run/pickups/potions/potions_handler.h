/*
 * Declares the object behind `IPotionsHandler`, which the HUD presenter calls once a potion has
 * been paid for. Its collaborators are references filled while the object is constructed, so they
 * are in place before `Initialize` runs, and forward declarations are enough for them here.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "game/run/pickups/potions/i_potions_handler.h"

namespace brackwold {

class EnhancerStatModel;
class GameCameraView;
class IAudioService;
class IEnhanceModel;
class IEnhancerModelPool;
class IFloatingTextSpawner;
class IGameEventsModel;
class IGameplayStatModifierPool;
class ILevelStateModel;
class IPlayerShieldModel;
class PlayerHeroView;
struct PotionData;
struct PotionsConfig;

/// Starts a potion's timed state, and keeps the hero's modifiers, its look and the camera in step with that.
class PotionsHandler final : public IPotionsHandler, public IInitializable, public TaskOwner {
public:
    void Initialize() override;
    // The presenter takes the payment before this call, so the potion is already spent when it
    // arrives.
    void UsePotion(PotionType type) override;

private:
    IEnhanceModel& Boost(PotionType type) const;
    void SetEffectsEnabled(const PotionData& potion, bool isEnabled);
    void ShowDefence(bool isActive);
    void ZoomForRage(bool isRaging);
    // A coroutine: both parameters are taken by value, so they stay valid while it is suspended.
    Task<> PulseShockWaves(float seconds, CancellationToken token);

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const PotionsConfig& _config = Inject();
    GameCameraView& _camera = Inject();
    IAudioService& _audio = Inject();
    IEnhancerModelPool& _enhancers = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    IGameEventsModel& _events = Inject();
    IGameplayStatModifierPool& _modifiers = Inject();
    ILevelStateModel& _levelState = Inject();
    IPlayerShieldModel& _shield = Inject();
    PlayerHeroView& _hero = Inject();

    OrderedDictionary<PotionType, const EnhancerStatModel*> _stats;
    // Built from `_disposer`, so it must stay declared below it: members are initialised in the
    // order of their declaration.
    TransientDisposer _shockwaveDisposer{_disposer};
};

} // namespace brackwold

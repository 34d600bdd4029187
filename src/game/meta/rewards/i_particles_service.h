#pragma once

#include "base/tasks/task.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/currency_type.h"
#include "game/meta/rewards/reward_target_type.h"

namespace brackwold {

class IDisposer;
class Node;

/// What the task of a cloud waits for. The first hit may be that of any cloud.
enum class ParticleAnimationCallbackType { WaitForSpawn, WaitForCompleteAnimation, WaitForFirstHit };

/// Sends clouds of icons flying to the widgets that count them (see IRewardTargetsService).
///
/// The currencies of most transactions fly by themselves, and their displayed amount climbs as they arrive. For the
/// sources that flying/particles_service.cpp lists, and while particles are disabled, the feature has to call
/// AnimateCurrencyGained or ICurrenciesPersistence::UpdateAllDelayed.
class IParticlesService {
public:
    virtual ~IParticlesService() = default;

    /// The disposer ends the cloud early; with WaitForFirstHit, only the wait.
    virtual Task<> AnimateCurrencyGained(std::int64_t amount, CurrencyType currency,
                                         ParticleAnimationCallbackType callbackType, IDisposer& disposer) = 0;
    /// The source may be a widget or something on the field. Without one, the cloud starts in the screen's middle.
    virtual Task<> AnimateGenericItemGained(std::int64_t amount, const SpriteRef& icon, const Node* source,
                                            RewardTargetType target, ParticleAnimationCallbackType callbackType,
                                            IDisposer& disposer) = 0;
    /// Whether a cloud of that currency is in the air. Its counter is caught up as the last one lands.
    virtual bool IsFlying(CurrencyType currency) const = 0;
    /// These switch only the clouds that transactions start. Each new scene enables them again.
    virtual void DisableParticles() = 0;
    virtual void EnableParticles() = 0;
};

} // namespace brackwold

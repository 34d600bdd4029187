/*
 * Declares the service that shows gains as flying icons, either by itself after a transaction or
 * when another feature asks. Both ways meet in a cloud, which carries everything a flight needs.
 * Flights overlap freely and share the count of running clouds and the stream of hits.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "base/tween/tween.h"
#include "engine/scene/i_view_pool.h"
#include "game/meta/rewards/i_particles_service.h"

#include <optional>

namespace brackwold {

class IGameCamera;
class ICurrenciesPersistence;
class IPresentationRandom;
class IRewardTargetsService;
class ISceneManagementService;
class ITransactionProcessor;
class ItemCatalog;
class ItemRewardView;
class Screen;
struct AnimationConfig;
struct TransactionData;

/// Flies clouds of icons to their targets, and counts the displayed currencies up as they arrive.
class ParticlesService final : public IParticlesService, public IInitializable, public TaskOwner {
public:
    // Subscribes to transactions and scene starts; until then only direct calls launch clouds.
    void Initialize() override;

    Task<> AnimateCurrencyGained(std::int64_t amount, CurrencyType currency, ParticleAnimationCallbackType callbackType,
                                 IDisposer& disposer) override;
    Task<> AnimateGenericItemGained(std::int64_t amount, const SpriteRef& icon, const Node* source,
                                    RewardTargetType target, ParticleAnimationCallbackType callbackType,
                                    IDisposer& disposer) override;
    bool IsFlying(CurrencyType currency) const override;
    // Holds back the clouds that follow transactions; direct calls to the two animate methods
    // still fly.
    void DisableParticles() override { _isEnabled = false; }
    void EnableParticles() override { _isEnabled = true; }

private:
    struct Cloud {
        std::int64_t Amount = 0;
        SpriteRef Icon;
        RewardTargetType Target{};
        Vec2 Start;
        // Empty for a generic item, which then neither counts as a running cloud nor touches a
        // displayed currency.
        std::optional<CurrencyType> Currency;

        int ParticleCount() const;
    };

    void OnTransactionCompleted(const TransactionData& transaction);
    Task<> Launch(const Cloud& cloud, ParticleAnimationCallbackType callbackType, CancellationToken token);
    Task<> Fly(Cloud cloud, CancellationToken token);
    void OnHit(const Cloud& cloud, bool isFinal);
    void PunchTarget(RewardTargetType type) const;
    Vec2 CanvasPositionOf(const Node* node) const;

    IDisposer& _disposer = Inject();
    IViewPool<ItemRewardView>& _pool = Inject();
    IRewardTargetsService& _targets = Inject();
    const ItemCatalog& _catalog = Inject();
    const AnimationConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    ISceneManagementService& _scenes = Inject();
    IGameCamera& _gameCamera = Inject();
    Screen& _screen = Inject();
    IPresentationRandom& _random = Inject();

    // Raised when a flight starts and lowered once its afterglow is over, even after cancellation.
    // A currency that has never flown may have no entry, which IsFlying reads as not flying.
    OrderedDictionary<CurrencyType, int> _runningClouds;
    // Fires once per arriving icon, whichever cloud it belongs to.
    Subject<Unit> _hits;
    bool _isEnabled = true;
};

} // namespace brackwold

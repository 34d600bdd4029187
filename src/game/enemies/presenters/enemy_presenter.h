#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/presenters/enemy_presenter_base.h"
#include "game/enemies/presenters/i_enemy_presenter.h"

#include <memory>

namespace brackwold {

class EnemyAttackStrategyFactory;
class EnemyPresenterPool;
class EnemySelfDestructExplosionView;
class IEnemyAttackStrategy;
class IEnemySpawnLocationProvider;
class ILevelAssetProvider;
class IPlayerHealthModel;
struct CollectionEnemyData;
struct EnemyDropRateSettings;
struct EnemySettings;

/// What a normal enemy is in one life. It may look like another kind than it fights as.
struct EnemyCasting {
    const CollectionEnemyData& Look;
    const EnemySettings& Settings;
    const EnemyDropRateSettings& Drops;
    EnemyStateType InitialState = EnemyStateType::TargetPlayer;
};

/// Steers a normal enemy from its spawn to its end, and then goes back to the pool together with its model.
class EnemyPresenter final : public EnemyPresenterBase, public IEnemyPresenter {
public:
    EnemyPresenter(IEnemyModel& model, EnemyPresenterPool& pool);

    void Setup(const EnemyCasting& role, EnemyView& view, IViewPool<EnemyView>& viewPool);

    IEnemyModel& Model() const override { return EnemyPresenterBase::Model(); }
    EnemyStateType State() const override { return _state; }
    void SwitchState(EnemyStateType state) override;
    Task<> WaitIfImmobilized() override { return EnemyPresenterBase::WaitIfImmobilized(); }
    void AnimateGoldDrop() override { EnemyPresenterBase::AnimateGoldDrop(); }

private:
    void OnDeath() override { SwitchState(EnemyStateType::Die); }
    void OnFrame(float seconds) override;
    void OnPhysicsStep(float seconds) override;
    void PrefetchTick() const override { __builtin_prefetch(&_attack); }

    void Chase(float distance);
    void ReturnIfLost();
    void ReportIfStuck();
    void BurnFuse(float seconds);
    void Explode();
    void Release();

    EnemyAttackStrategyFactory& _strategies = Inject();
    IEnemySpawnLocationProvider& _locations = Inject();
    IPlayerHealthModel& _playerHealth = Inject();
    const ILevelAssetProvider& _assets = Inject();
    Lazy<IViewPool<EnemySelfDestructExplosionView>> _explosions;
    EnemyPresenterPool& _pool;

    IViewPool<EnemyView>* _viewPool = nullptr;
    // What each frame and step reads lies in one line.
    std::shared_ptr<IEnemyAttackStrategy> _attack;
    EnemyStateType _state = EnemyStateType::Idle;
    float _secondsInvisible = 0;
    /// Seconds to the explosion, once the fuse is lit.
    std::optional<float> _fuse;
    bool _hasLoggedInvisible = false;
    /// Whether the main collider is enabled: only an enemy in sight can be hit. `EnemyView::Setup` enables it.
    bool _isTouchable = true;
};

} // namespace brackwold

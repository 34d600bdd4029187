#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/slime/enemy_boss_slime_settings.h"

namespace brackwold {

class Container;
class IGameplayCameraPresenter;
class JumpAttackWarningView;
class SlimeFamily;

/// The large slime chases the hero and leaps at them, until it dies and splits; see `SlimeFamily`.
class EnemyBossSlimePresenter final : public EnemyBossPresenter {
public:
    EnemyBossSlimePresenter(const EnemyBossSpawn& boss, const EnemyBossSlimeSettings& settings);

private:
    Task<> Cycle() override;
    void OnDamaged(const EnemyDamagedEvent& event) override;
    void OnDeath() override;
    Task<> Jump();

    Container& _container = Inject();
    IGameplayCameraPresenter& _camera = Inject();
    IViewPool<JumpAttackWarningView>& _warnings = Inject();
    const EnemyBossSlimeSettings& _settings;
    SlimeFamily& _family;
    /// Held from the wind-up to the landing.
    JumpAttackWarningView* _warning = nullptr;
};

} // namespace brackwold

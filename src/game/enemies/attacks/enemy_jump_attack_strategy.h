#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/attacks/enemy_cooldown_attack_strategy.h"
#include "game/enemies/enemy_attack_type.h"

namespace brackwold {

class IAudioService;
class IGameplayCameraPresenter;
class JumpAttackWarningView;
struct EnemyJumpAttackSettings;

/// The enemy crouches while a warning slides under the hero, then leaps onto the spot where the hero stood at take-off.
class EnemyJumpAttackStrategy final : public EnemyCooldownAttackStrategy {
public:
    EnemyJumpAttackStrategy(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view);

private:
    EnemyJumpAttackStrategy(EnemyAttackType type, const EnemyJumpAttackSettings& settings, IEnemyPresenter& presenter,
                            EnemyView& view);

    Task<> Attack() override;
    void Restore() override;
    Task<> WindUp();
    Task<> Fly();
    void Land();

    IViewPool<JumpAttackWarningView>& _warnings = Inject();
    IGameplayCameraPresenter& _camera = Inject();
    IAudioService& _audio = Inject();
    const EnemyJumpAttackSettings& _settings;
    EnemyAttackType _type;
    /// Ours until the landing.
    JumpAttackWarningView* _warning = nullptr;
};

} // namespace brackwold

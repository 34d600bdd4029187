#pragma once

#include "base/lifetime/handle.h"
#include "engine/scene/i_view_pool.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/companions/companion_presenter.h"

namespace brackwold {

class BriefStrikeView;
class EnemyTriggerView;
class EnemyView;

/// A companion that draws some enemies to itself, hunts what it senses and strikes from close by. Its stats include
/// `WeaponDamage` and `WeaponArea`.
class MeleeCompanionPresenter : public CompanionPresenter {
public:
    void Setup() override;
    void Deactivate() override;

protected:
    MeleeCompanionPresenter(const ICompanionModel& model, const CompanionData& data, const TemplateRef& strike);

    virtual int TauntCount() const = 0;
    /// Senses what a strike would reach.
    virtual const EnemyTriggerView& Reach() const = 0;

    /// One blow, which counts for that weapon.
    Task<> Strike(WeaponId weaponId, SfxClipType sound);
    /// Of those that it no longer senses; while it is hidden, that is all of them.
    void ReleaseTaunts();

private:
    void Act() override;
    /// Fills its free places with sensed enemies that nobody taunts yet.
    void Taunt();

    const ICompanionModel& _stats;
    IViewPool<BriefStrikeView>& _strikes;
    std::vector<Handle<EnemyView>> _tauntedEnemies;
    Handle<EnemyView> _lastTarget;
};

} // namespace brackwold

#pragma once

#include "base/lifetime/handle.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/player/companions/companion_presenter.h"

namespace brackwold {

class BriefStrikeView;
class EnemyView;
class IPickUpItemHandler;
class IPlayerChargedEffectModel;
class IPlayerStatsModel;
class IStatModifierPool;
class ShamanCompanionModel;
class ShamanCompanionView;
class SpiritStaffView;
struct PlayerHitDto;
struct ShamanUltimateSettings;

/// A spirit animal. It draws some enemies to itself and hunts what it senses; when it dies it returns after a while.
/// Inside the staff's circle it is boosted, and charges the hero's ultimate.
class ShamanCompanionPresenter final : public CompanionPresenter {
public:
    ShamanCompanionPresenter(ShamanCompanionModel& model, const SpiritStaffView& circle);

    void Setup() override;
    /// Also revives it.
    void Activate() override;
    void Deactivate() override;
    void TeleportToPlayer();
    bool IsAlive() const { return IsActive() && State() != CompanionState::Dead; }
    const ShamanCompanionModel& Model() const { return _model; }

private:
    void LateTick() override;
    void Act() override;
    Task<> Attack() override;
    void SetUpCollecting();
    void ShowBoost(bool isBoosted);
    void SetUltimateActive(bool isActive);
    void OnDamaged(const PlayerHitDto& hit);
    /// Fills its free places with sensed enemies that nobody taunts yet.
    void Taunt();
    /// Of those that it no longer senses; while it is hidden, that is all of them.
    void ReleaseTaunts();

    IPlayerStatsModel& _playerStats = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    IPickUpItemHandler& _pickUpItemHandler = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    const ShamanUltimateSettings& _ultimateSettings = Inject();
    IViewPool<BriefStrikeView>& _claws;
    ShamanCompanionModel& _model;
    const SpiritStaffView& _circle;
    ShamanCompanionView& _spirit;
    std::vector<Handle<EnemyView>> _tauntedEnemies;
    Handle<EnemyView> _lastTarget;
    float _secondsDead = 0;
};

} // namespace brackwold

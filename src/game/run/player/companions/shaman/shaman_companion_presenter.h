/*
 * Declares the presenter of a spirit, which is both a melee companion and the ISpiritAnimal
 * through which others activate, move and query it. It adds death and revival to the melee
 * behaviour, so being active and being alive are separate conditions here.
 */
#pragma once

#include "game/run/player/companions/i_weapon_companions.h"
#include "game/run/player/companions/melee_companion_presenter.h"

namespace brackwold {

class IPickUpItemHandler;
class IPlayerChargedEffectModel;
class IPlayerStatsModel;
class ISpiritCircle;
class IStatModifierPool;
class ShamanCompanionModel;
class ShamanCompanionView;
struct PlayerHitDto;
struct ShamanUltimateSettings;

/// A spirit animal. When it dies it returns after a while.
/// Inside the staff's circle it is boosted, and charges the hero's ultimate.
class ShamanCompanionPresenter final : public MeleeCompanionPresenter, public ISpiritAnimal {
public:
    ShamanCompanionPresenter(ShamanCompanionModel& model, const ISpiritCircle& circle);

    void Setup() override;
    /// Also revives it.
    void Activate() override;
    void Deactivate() override;
    void TeleportToPlayer() override;
    // A dead spirit stays active while it waits to revive, so both conditions are needed.
    bool IsAlive() const override { return IsActive() && State() != CompanionState::Dead; }
    // Answers the interface with the distance that the base class already works out.
    float DistanceToPlayer() const override { return MeleeCompanionPresenter::DistanceToPlayer(); }
    Observable<bool> IsBoosted() const override;
    const ShamanCompanionModel& Model() const { return _model; }

private:
    void LateTick() override;
    int TauntCount() const override;
    const EnemyTriggerView& Reach() const override;
    Task<> Attack() override;
    void SetUpCollecting();
    void ShowBoost(bool isBoosted);
    void SetUltimateActive(bool isActive);
    void OnDamaged(const PlayerHitDto& hit);

    IPlayerStatsModel& _playerStats = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    IPickUpItemHandler& _pickUpItemHandler = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    const ShamanUltimateSettings& _ultimateSettings = Inject();
    // Not const, since the presenter sets the boost, applies damage and resets the health through
    // it. It is held by reference and must outlive the presenter.
    ShamanCompanionModel& _model;
    const ISpiritCircle& _circle;
    ShamanCompanionView& _spirit;
    // Counts only while the spirit is active and dead; LateTick alone changes it.
    float _secondsDead = 0;
};

} // namespace brackwold

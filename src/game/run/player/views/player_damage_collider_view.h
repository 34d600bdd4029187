#pragma once

#include "base/reactive/subject.h"
#include "game/run/player/player_hit_dto.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

enum class EnvironmentEffectType;
struct EnemyConfig;

/// Turns contacts with enemies and hazards into hits, one for each contact and attack interval, and knows which
/// afflicting hazards the hero stands in. What a hit costs is not decided here.
class PlayerDamageColliderView final : public EnemyContactView {
public:
    Observable<PlayerHitDto> OnDamaged() const { return _onDamaged; }
    bool StandsIn(EnvironmentEffectType type) const;
    /// Forgets the hazards until they are entered anew.
    void ClearEffects();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void LateUpdate() override;
    void EnterHazard(PlayerEnvironmentEffectView& hazard);
    void HitBy(PlayerEnvironmentEffectView& hazard);

    const EnemyConfig& _enemyConfig = Inject();
    Subject<PlayerHitDto> _onDamaged;
    TimedContacts<PlayerEnvironmentEffectView> _damageOverTimeEffects;
    /// Once for each of their colliders that is inside.
    std::vector<Handle<PlayerEnvironmentEffectView>> _afflictions;

    COMPONENT(PlayerDamageColliderView);
};

} // namespace brackwold

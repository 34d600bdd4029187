/*
 * Switches the ultimate effect and a particle emitter on the hero on and off together. Nothing
 * here changes a shot.
 */
#include "game/run/player/ultimates/big_game_hunter/big_game_hunter_ultimate.h"

#include "engine/particles/particle_emitter.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

/// The pellets go by whether its effect is switched on.
class BigGameHunterUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        // Only kills that IsPrimaryHit accepts add charge, so damage from other sources does not
        // feed the ultimate.
        ChargeOnKills([this](const EnemyDamagedEvent& blow) { return IsPrimaryHit(blow); });
    }

    void SetUltimateActive(bool isActive) override {
        ToggleUltimateEffect(isActive);
        _fever.SetPlaying(isActive);
    }

    // Built once with the presenter, so an activation only has to start or stop the particles.
    ParticleEmitter& _fever =
        InstantiateOnHero(Inject(), "run/ultimates/thrill_of_the_hunt").Require<ParticleEmitter>();
};

} // namespace

void InstallBigGameHunterUltimate(Container& container) {
    BindUltimate<BigGameHunterUltimatePresenter>(container, HeroId::BigGameHunter);
}

} // namespace brackwold

#pragma once

#include "game/enemies/presenters/enemy_presenter_base.h"

namespace brackwold {

class IRandom;
class KrakenTentacleView;
struct EnemyBossKrakenSettings;

/// One of the kraken's tentacles: an enemy of its own, rooted in place, that follows the hero with its tip, and
/// strikes. It dies with the kraken.
class EnemyBossKrakenTentaclePresenter final : public EnemyPresenterBase {
public:
    EnemyBossKrakenTentaclePresenter(KrakenTentacleView& view, const EnemyBossKrakenSettings& settings,
                                     IEnemyModel& model, const IEnemyModel& kraken);

private:
    void OnPhysicsStep(float seconds) override;
    void OnDeath() override;
    Task<> Fight();
    void Perish();

    IRandom& _random = Inject();
    KrakenTentacleView& _tentacle;
    const EnemyBossKrakenSettings& _settings;
    bool _isTurning = true;
};

} // namespace brackwold

#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_settings.h"

namespace brackwold {

class EnemyBossKrakenView;
class IEnemySpawner;
class ParticleEmitter;

/// The kraken never moves, and leaves the fighting to its tentacles. It summons weresharks and crabs, and dives until
/// they are dead.
class EnemyBossKrakenPresenter final : public EnemyBossPresenter {
public:
    EnemyBossKrakenPresenter(const EnemyBossSpawn& boss, const EnemyBossKrakenSettings& settings);

private:
    Task<> Cycle() override;
    Task<> Summon();
    Task<> Hide();
    void SummonMinion(const EnemySettings& kind, SfxClipType sound);
    void SpawnTentacle(Vec2 position, bool isFlipped);

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossKrakenSettings& _settings;
    EnemyBossKrakenView& _kraken;
    IViewPool<ParticleEmitter>& _summonEffects;
};

} // namespace brackwold

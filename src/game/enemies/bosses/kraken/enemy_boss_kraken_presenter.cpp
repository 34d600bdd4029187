/*
 * Runs a boss that stays in place: it idles, summons its minions one by one, then dives until no
 * normal enemy is left. The constructor plants the tentacles at spots marked in the room, and each
 * of them then fights through its own presenter. Tentacles and minions go through the same
 * spawner, so the wait in Hide depends on telling them apart by their ids.
 */
#include "game/enemies/bosses/kraken/enemy_boss_kraken_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_tentacle_presenter.h"
#include "game/enemies/bosses/kraken/enemy_boss_kraken_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"

namespace brackwold {

namespace {

using Animations = EnemyBossKrakenView::Animations;

constexpr float StartDelay = 1;
/// The share of a summoning that passes before the first minion.
constexpr float SummonWindUp = 1.0f / 3;
constexpr Color Ink = Color::FromRgb(0x7a4fd0);

} // namespace

EnemyBossKrakenPresenter::EnemyBossKrakenPresenter(const EnemyBossSpawn& boss, const EnemyBossKrakenSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _kraken(dynamic_cast<EnemyBossKrakenView&>(boss.View)),
      _summonEffects(InstantiateViewPool<ParticleEmitter>(_container, _kraken.SummonParticleEffectTemplate,
                                                          settings.AmountOfCrabs, true, &boss.Model)) {
    SetBloodColor(Ink);
    _kraken.FreezePosition();

    // A room without this component fails here, as the boss is built. One whose lists are empty
    // merely gives a kraken without tentacles.
    const auto* spots = _room.GetNode().GetInChildren<TentacleLocations>();
    if (!spots)
        throw std::logic_error("The kraken's room has no TentacleLocations");
    for (const Node* spot : spots->Tentacles)
        SpawnTentacle(spot->Position(), false);
    for (const Node* spot : spots->FlippedTentacles)
        SpawnTentacle(spot->Position(), true);
}

void EnemyBossKrakenPresenter::SpawnTentacle(Vec2 position, bool isFlipped) {
    IEnemyModel& model = _spawner.CreateModel();
    auto& view = InstantiateTemplateForComponent<KrakenTentacleView>(_container, _kraken.TentacleTemplate);
    view.SetPosition(position);
    view.SetFlipped(isFlipped);
    // Disposing of the model takes the view's node with it. The handle covers the case where the
    // node has already gone by then.
    model.OnDisposal([shown = Handle(view)] {
        if (shown)
            shown->DestroyNode();
    });
    // The presenter's constructor sets up the model's id, stats and position, so it must run
    // before the spawner registers the enemy.
    _container.CreateIn<EnemyBossKrakenTentaclePresenter>(model, view, _settings, model, Model());
    _spawner.RegisterSpawnedEnemy(view, model);
}

Task<> EnemyBossKrakenPresenter::Cycle() {
    Play(Animations::Idle);
    co_await AwaitSeconds(_settings.IdleDuration);
    co_await Summon();
    co_await Hide();
}

Task<> EnemyBossKrakenPresenter::Summon() {
    Play(Animations::Spawn);
    // With a SummonDuration of 6, the wind-up takes 2 seconds and the minions share the other 4.
    co_await AwaitSeconds(_settings.SummonDuration * SummonWindUp);

    const int count = _settings.AmountOfWeresharks + _settings.AmountOfCrabs;
    for (int summoned = 0; summoned < count; ++summoned) {
        // Weresharks come first: with 2 of them and 6 crabs, turns 0 and 1 bring weresharks and
        // turns 2 to 7 bring crabs.
        if (summoned < _settings.AmountOfWeresharks)
            SummonMinion(_settings.WeresharkSettings, SfxClipType::KrakenSummonBig);
        else
            SummonMinion(_settings.CrabSettings, SfxClipType::KrakenSummonSmall);
        // Those 8 minions come half a second apart, as 4 / 8 = 0.5. A count of 0 never gets here,
        // so nothing is divided by zero.
        co_await AwaitSeconds(_settings.SummonDuration * (1 - SummonWindUp) / static_cast<float>(count));
    }
}

void EnemyBossKrakenPresenter::SummonMinion(const EnemySettings& kind, SfxClipType sound) {
    const std::vector<Node*>& points = _room.SpawnPoints();
    // The range starts at 1 instead of 0, which passes over the room's first spawn point.
    const Vec2 position = _random.PickInRange(points, 1, static_cast<int>(points.size()))->Position();
    _spawner.SpawnEnemy(position, kind, _settings.MinionDropSettings);

    ParticleEmitter& effect = _summonEffects.Spawn(Model(), position);
    // The effect goes back to the pool when it stops. First ends the subscription after that one
    // stop; without it, a reused effect would gather a further despawn with each summoning.
    effect.OnStopped().First().Subscribe([this, &effect] { _summonEffects.Despawn(effect); }).AddTo(Model());
    _audio.PlaySfxRandom(sound);
}

Task<> EnemyBossKrakenPresenter::Hide() {
    // Weapons stop aiming as soon as the dive begins, but the collider stays on until the clip is
    // over, so shots can still land meanwhile.
    _kraken.SetHidden(true);
    co_await PlayOnce(Animations::Hide);
    Model().ClearEffects();
    _kraken.MainCollider().SetEnabled(false);

    // The tentacles are among the spawned enemies too, but they carry a custom id and do not hold
    // the kraken down. If the minions are already dead, the condition holds at the first check.
    co_await AwaitUntil([this] {
        return std::ranges::none_of(_spawner.SpawnedEnemies(),
                                    [](const SpawnedEnemy& enemy) { return enemy.Model->EnemyId().IsNormal(); });
    });

    co_await PlayOnce(Animations::Show);
    // The kraken can be hit and aimed at again only once it has fully risen.
    _kraken.MainCollider().SetEnabled(true);
    _kraken.SetHidden(false);
}

} // namespace brackwold

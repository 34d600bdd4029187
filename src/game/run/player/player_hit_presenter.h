/*
 * Declares the presenter that charges the hero for hits, burns and poison. Hits come by
 * subscription and the two lasting effects by Tick, so Initialize has to run before either works
 * properly. The three countdowns at the end carry burn and poison from one tick to the next.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

class EnemyView;
class IAudioService;
class IFloatingTextSpawner;
class ILevelModel;
class IPlayerHealthModel;
class IRandom;
class ITimeProvider;
class PlayerEnvironmentEffectView;
class PlayerHeroView;
enum class PlayerMaterialType;
enum class SfxClipType;
struct EffectsConfig;
struct PlayerConfig;
struct PlayerHitDto;

/// Decides what the hero's hits, burns and poisons cost, and what the attacker gets back.
class PlayerHitPresenter final : public IInitializable, public ITickable, public TaskOwner {
public:
    void Initialize() override;
    void Tick() override;

private:
    void OnHit(const PlayerHitDto& hit);
    bool TryEvade();
    void TakeHit(EnemyView& enemy);
    void TakeHit(const PlayerEnvironmentEffectView& hazard);
    void TickBurn(float seconds);
    void TickPoison(float seconds);
    void ApplyDamage(float damage);
    void ShowHit(PlayerMaterialType material, SfxClipType sound);
    Task<> Flash(PlayerMaterialType material);

    IDisposer& _disposer = Inject();
    PlayerHeroView& _view = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerStatsModel& _stats = Inject();
    ILevelModel& _level = Inject();
    const PlayerConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    IAudioService& _audio = Inject();
    IRandom& _random = Inject();
    ITimeProvider& _time = Inject();

    // The stat references are looked up through _stats, so they must stay declared below it:
    // members are initialised in order of declaration.
    const IStatValue& _reflectDamageStat = _stats.Get(StatType::ReflectDamage);
    const IStatValue& _freezeChanceStat = _stats.Get(StatType::FreezeAttackingEnemiesChance);
    /// Despite its name, the share of hits that land.
    const IStatValue& _evasionStat = _stats.Get(StatType::EvasionChance);
    // Held at 0 while the hero isn't burning.
    float _timeToNextBurnTick = 0;
    // Held at a full interval while no poison is at work.
    float _timeToNextPoisonTick = 0;
    // Poison works on while this is above 0, even after the view stops reporting it.
    float _timeToNextPoisonClear = 0;
};

} // namespace brackwold

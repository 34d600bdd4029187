/*
 * Measures one weapon in a playground run. The constructor prepares hero and forge, enters the
 * run, subscribes to shots and damage, and only then swaps the hero's weapons for the tested one;
 * from there the counters grow by themselves while the caller fills the field with a crowd or
 * dummies and lets time pass. Evolved weapons carry their base weapon along, and `_baseId` equals
 * `_weaponId` for all others.
 */
#include "playtest/run/weapon_range.h"

#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "base/records/serialization.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/script.h"
#include "playtest/run/runs.h"

namespace brackwold {

namespace {

constexpr int CrowdSize = 40;
constexpr float CrowdNearest = 7;
constexpr float CrowdFarthest = 12;
// Must stay below CrowdNearest, or an enemy just put back into the ring would count as arrived
// again.
constexpr float ArrivalDistance = 1.8f;
const EnemySettings CrowdMember{.Type = EnemyNormalType::Goblin1, .Stats = {.HitPoints = 250, .MovementSpeed = 2.5f}};
const EnemySettings Dummy{.Type = EnemyNormalType::Goblin1, .Stats = {.HitPoints = 100'000, .PushbackResistance = 1}};

/// At which a hero has all of its skills.
constexpr int MasteredHeroLevel = 100;
constexpr float SecondsPerSide = 0.5f;

void Arm(Harness& game, CommandLine& words) {
    const auto weaponId = FromText<WeaponId>(words.Take("WEAPON"));
    game.Resolve<IPowerUpsPool>().Weapon(weaponId).MaxOut();
}

const Registered<ScriptStep> ArmStep({"arm", "WEAPON", "gives the hero a weapon at its last level", Arm});

} // namespace

WeaponRange::WeaponRange(Harness& game, WeaponId weaponId, WeaponKit kit)
    : _game(game),
      _weaponId(weaponId),
      _baseId(game.Resolve<const PowerUpsConfig>().EvolutionToBaseWeaponId.GetValueOrDefault(weaponId, weaponId)) {
    // Writes hero and forge choices to persistent data, so it comes before the run that is to
    // start with them.
    Equip(kit);
    EnterPlayground(game);
    // Nothing here does harm, and the shield would hide the weapon in pictures.
    game.Resolve<ICheatPlayerHealthModel>().SetGodModeEnabled(false);

    // The handlers capture this object, so it must stay in place for as long as `_subscriptions`
    // holds them. Shots count under the weapon's own id alone, while damage reported under the
    // base weapon's id is added as well.
    auto& events = game.Resolve<IGameEventsModel>();
    events.OnWeaponShot()
        .Subscribe([this](const ShootDto& shot) { _shots += shot.WeaponId == _weaponId ? 1 : 0; })
        .AddTo(_subscriptions);
    events.OnEnemyDamaged()
        .Filter([this](const EnemyDamagedEvent& hit) { return hit.WeaponId == _weaponId || hit.WeaponId == _baseId; })
        .Subscribe([this](const EnemyDamagedEvent& hit) { _damage += hit.ActualDamageDealt; })
        .AddTo(_subscriptions);

    // Clears away the weapon the hero entered with. An evolution then gets its base at the last
    // level, and the single upgrade brings the tested weapon to its first level.
    Disarm();
    if (_baseId != _weaponId)
        game.Resolve<IPowerUpsPool>().Weapon(_baseId).MaxOut();
    Weapon().Upgrade();
}

void WeaponRange::Equip(WeaponKit kit) {
    if (kit == WeaponKit::Plain)
        return;
    // A weapon that belongs to no hero skips this and still gets its forge options.
    if (const HeroId* hero = _game.Resolve<ICollectionModel>().HeroWeaponsToHeroId().Find(_baseId))
        SelectHero(_game, *hero, MasteredHeroLevel);
    IWeaponPersistence& forge = _game.Resolve<ICollectionPersistence>().GetWeapon(_baseId);
    int level = 0;
    // Forge levels count from 1, options from 0. With SecondForgeOptions a level with two options
    // takes option 1, and a level with a single one falls back to option 0.
    for (const auto& options : _game.Resolve<const PowerUpsConfig>().GetWeaponConfig(_baseId).WeaponsmithUpgradeLevels)
        forge.SetWeaponsmithOption(++level, kit == WeaponKit::SecondForgeOptions && options.size() > 1 ? 1 : 0);
}

IWeaponModel& WeaponRange::Weapon() const {
    return _game.Resolve<IPowerUpsPool>().Weapon(_weaponId);
}

void WeaponRange::Disarm() {
    for (const auto& [id, weapon] : _game.Resolve<IPowerUpsPool>().Weapons())
        weapon->Disable();
}

void WeaponRange::HoldStandardCrowd() {
    // Setting the serial disposable ends the subscription it held before, so a second call does
    // not refill twice a frame.
    _refill.Set(_game.OnFrame().Subscribe([this] { RefillCrowd(); }));
}

void WeaponRange::RefillCrowd() {
    // Frames also pass while no run is on, and then there is no spawner to ask.
    auto* spawner = _game.TryResolve<IEnemySpawner>();
    if (!spawner)
        return;
    auto& random = _game.Resolve<IRandom>();
    const Vec2 hero = _game.Resolve<PlayerHeroView>().Position();
    const auto outside = [&] { return hero + random.Direction() * random.Range(CrowdNearest, CrowdFarthest); };
    for (const SpawnedEnemy& enemy : spawner->SpawnedEnemies()) {
        if (!enemy.Model->IsDead() && Distance(enemy.View->Position(), hero) < ArrivalDistance)
            enemy.View->SetPosition(outside());
    }
    // With 37 enemies on the field this spawns 3. They carry no drops, so no pick-ups from them
    // disturb the measurement.
    while (spawner->EnemyCount() < CrowdSize)
        spawner->SpawnEnemy(outside(), CrowdMember, EnemyDropRateSettings::Empty());
}

void WeaponRange::ClearField() {
    // The refill has to stop first, or the next frame would fill the field again.
    _refill.Clear();
    RemoveEnemies(_game);
}

EnemyView& WeaponRange::SpawnDummy(Vec2 offsetFromHero) {
    const Vec2 position = _game.Resolve<PlayerHeroView>().Position() + offsetFromHero;
    return _game.Resolve<IEnemySpawner>().SpawnEnemy(position, Dummy, EnemyDropRateSettings::Empty());
}

void WeaponRange::Walk(float seconds) {
    constexpr Key Square[] = {Key::Up, Key::Right, Key::Down, Key::Left};
    // Walks whole sides only: 1.2 seconds take three presses, 1.5 seconds in all. The side count
    // outlives the call, so the next walk goes on with the fourth side and the square closes.
    for (float walked = 0; walked < seconds; walked += SecondsPerSide)
        _game.Press(Square[_sidesWalked++ % std::size(Square)], SecondsPerSide);
}

} // namespace brackwold

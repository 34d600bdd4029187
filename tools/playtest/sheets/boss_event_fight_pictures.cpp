#include "playtest/core/gallery.h"
#include "playtest/run/boss_event_fights.h"
#include "playtest/run/boss_fights.h"

namespace brackwold {

namespace {

using Knight = BossDungeonChargeSwingBossState;
using Machine = BossDungeonGoblinMachineState;

/// A moment of the fight at which its boss's attack shows: the fight begins with that row, a second after the wave.
struct FightPicture {
    const char* Name;
    EnemyBossType Boss;
    float Seconds;
    void (*Row)(BossEventSettings& event);
};

const FightPicture Fights[] = {
    {"death_knight", EnemyBossType::DeathKnight, 2,
     [](BossEventSettings& event) { event.ChargeSwingBossSettings.Phases = {{Knight::Charge, false}}; }},
    {"death_knight_open", EnemyBossType::DeathKnight, 3,
     [](BossEventSettings& event) { event.ChargeSwingBossSettings.Phases = {{Knight::Vulnerable, false}}; }},
    {"goblin_machine", EnemyBossType::GoblinMachine, 2.6F,
     [](BossEventSettings& event) { event.GoblinMachineSettings.Phases = {{Machine::AttackBoth, false}}; }},
    {"goblin_machine_shield", EnemyBossType::GoblinMachine, 2.5F,
     [](BossEventSettings& event) { event.GoblinMachineSettings.Phases = {{Machine::Shield, false}}; }},
    {"storm_elemental", EnemyBossType::StormElemental, 4, [](BossEventSettings& /*event*/) {}},
    {"king_of_the_apes", EnemyBossType::KingOfTheApes, 5, [](BossEventSettings& /*event*/) {}},
};

void AddBossEventFights(Gallery& gallery) {
    for (const FightPicture& fight : Fights) {
        gallery.AddScreen(fmt::format("boss_event/fight_{}", fight.Name), [fight](Harness& game) {
            BossEventSettings event = FindBossEvent(game, fight.Boss);
            fight.Row(event);
            const SerialDisposable healing(KeepHeroAlive(game));
            FightBossEvent(game, event);
            game.Wait(fight.Seconds);
        });
    }
}

const Registered<GallerySection> BossEventFights({"boss_event_fights", AddBossEventFights});

} // namespace

} // namespace brackwold

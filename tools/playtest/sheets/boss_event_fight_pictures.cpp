#include "playtest/core/gallery.h"
#include "playtest/run/boss_event_fights.h"
#include "playtest/run/boss_fights.h"

namespace brackwold {

namespace {

using Knight = BossDungeonChargeSwingBossState;
using Machine = BossDungeonGoblinMachineState;

/// A moment of the fight at which its boss's attack shows: the fight begins with that row, a second after the wave.
struct FightPicture {
    EnemyBossType Boss;
    float Seconds;
    void (*Row)(BossEventSettings& event);
};

const FightPicture Fights[] = {
    {EnemyBossType::DeathKnight, 2,
     [](BossEventSettings& event) { event.ChargeSwingBossSettings.Phases = {{Knight::Charge, true}}; }},
    {EnemyBossType::GoblinMachine, 2.6F,
     [](BossEventSettings& event) { event.GoblinMachineSettings.Phases = {{Machine::AttackBoth, true}}; }},
    {EnemyBossType::StormElemental, 4, [](BossEventSettings& /*event*/) {}},
    {EnemyBossType::KingOfTheApes, 5, [](BossEventSettings& /*event*/) {}},
};

void AddBossEventFights(Gallery& gallery) {
    for (const FightPicture& fight : Fights) {
        gallery.AddScreen(fmt::format("boss_event/fight_{}", fight.Boss), [fight](Harness& game) {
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

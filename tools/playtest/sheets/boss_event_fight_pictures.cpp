/*
 * Adds pictures of boss event fights to the gallery in two sections: attacks of several bosses,
 * and the HUD after some health bars are broken. Both take a copy of the event's settings, change
 * its phases where needed, start the fight with the hero kept alive, and then wait for the moment
 * to show.
 */
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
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
    // Edits the event before the fight starts. An empty function leaves the configured phases as
    // they are, so Seconds must then suit the boss's usual opening.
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
            // A named local, so that the healing lasts through the fight and the wait until the
            // callback returns.
            const SerialDisposable healing(KeepHeroAlive(game));
            FightBossEvent(game, event);
            game.Wait(fight.Seconds);
        });
    }
}

/// The HUD with so many of the boss's bars broken: their fills take turns, and each round brings its own border and
/// icon.
void AddBossEventBars(Gallery& gallery) {
    for (const int broken : {2, 6}) {
        // The name counts bars from one, the index from zero: with 2 bars broken the third is
        // current, hence hud_bar_3.
        gallery.AddScreen(fmt::format("boss_event/hud_bar_{}", broken + 1), [broken](Harness& game) {
            BossEventSettings event = FindBossEvent(game, EnemyBossType::DeathKnight);
            event.ChargeSwingBossSettings.Phases = {{Knight::Default, false}};
            const SerialDisposable healing(KeepHeroAlive(game));
            const SpawnedEnemy boss = FightBossEvent(game, event);
            const auto& bars = game.Resolve<IBossEventDamageTrackingModel>();
            // No game time passes between these hits, so the index has to move with the hits
            // themselves, or the loop would not end.
            while (bars.CurrentHealthBarIndex().Value() < broken)
                boss.Model->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 10'000});
            // A smaller hit after the loop, so that the current bar is shown partly drained; the
            // half second lets the HUD follow.
            boss.Model->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 2'500});
            game.Wait(0.5F);
        });
    }
}

const Registered<GallerySection> BossEventBars({"boss_event_bars", AddBossEventBars});
const Registered<GallerySection> BossEventFights({"boss_event_fights", AddBossEventFights});

} // namespace

} // namespace brackwold

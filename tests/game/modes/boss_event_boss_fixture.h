#pragma once

#include "engine/animation/rig.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/boss_event_fights.h"
#include "playtest/run/boss_fights.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

/// The bosses of the boss event in their fights, each with its kit's settings cut down to the rows under test.
class BossEventBossTest : public GameTest {
protected:
    BossEventBossTest() { KeepHeroAlive(*this).AddTo(Watching); }

    /// The first event of that boss, seen by a player at chapter 21 who is signed in.
    BossEventSettings EventOf(EnemyBossType boss) { return FindBossEvent(*this, boss); }

    /// Into the room against the event's boss, with a hero who does not die.
    void Fight(const BossEventSettings& event) { Boss = FightBossEvent(*this, event); }

    Node& Field() const { return *Resolve<PlayerHeroView>().GetNode().Parent(); }
    const IBossEventGameplayModel& Gameplay() const { return Resolve<IBossEventGameplayModel>(); }
    double Score() const { return Resolve<IBossEventDamageTrackingModel>().DamageDealt().Value(); }
    void Hit(float damage) const { Boss.Model->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = damage}); }

    bool Plays(std::string_view clip) const {
        for (const int track : {0, 1}) {
            const TrackEntryPtr entry = Boss.View->Animation().GetRig().State().Current(track);
            if (entry && entry->Name() == clip)
                return true;
        }
        return false;
    }

    /// The share of the hero's health that one of these attacks on the field takes, other than the one given.
    template <typename Attack>
    float DamageOfNext(float other = -1) {
        float damage = -1;
        WaitUntil(
            [&] {
                for (Attack* attack : Field().GetAllInChildren<Attack>()) {
                    const float its = attack->GetNode().template GetInChildren<PlayerEnvironmentEffectView>()->Damage();
                    if (attack->IsActive() && its != other)
                        damage = its;
                }
                return damage >= 0;
            },
            "an attack");
        return damage;
    }

    SpawnedEnemy Boss;
    Disposer Watching;
};

} // namespace brackwold

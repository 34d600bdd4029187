#pragma once

#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <list>

namespace brackwold {

/// A run in which only what a test brings can hurt the hero: the wave's own enemies are removed as they come.
class QuietFieldTest : public EnemyTest {
protected:
    QuietFieldTest() {
        OnFrame().Subscribe([this] { RemoveStrangers(); }).AddTo(Watching);
        Events().OnPlayerDamaged().Subscribe([this] { ++Hits; }).AddTo(Watching);
    }

    /// A dummy with an attack. It is drawn as a kind that no early wave has.
    EnemyView& SpawnAttacker(Vec2 offset, EnemyAttackType attack, EnemyEffect effects = EnemyEffect::None) {
        EnemySettings& settings = _settings.emplace_back(Dummy);
        settings.Type = Kind;
        settings.AttackType = attack;
        settings.Effects = effects;
        return Spawn(offset, settings);
    }

    void PutHero(Vec2 position) const { Resolve<PlayerHeroView>().SetPosition(position); }

    /// Null while none is on the field.
    template <typename View>
    View* Shown() const {
        for (Node* node : Resolve<PlayerHeroView>().GetNode().Parent()->Children()) {
            if (View* view = node->IsActive() ? node->Get<View>() : nullptr)
                return view;
        }
        return nullptr;
    }

    int Hits = 0;

private:
    static constexpr EnemyNormalType Kind = EnemyNormalType::DarkGoblin3;

    void RemoveStrangers() const {
        for (const SpawnedEnemy& enemy : std::vector(Spawner().SpawnedEnemies())) {
            if (enemy.Model->EnemyId() != EnemyId::Normal(Kind))
                enemy.Model->Deactivate();
        }
    }

    /// Enemies refer to theirs until the game has ended.
    static inline std::list<EnemySettings> _settings;
};

} // namespace brackwold

#pragma once

#include "base/math/vec2.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/bosses/enemy_boss_presenter_factory.h"
#include "game/enemies/presenters/enemy_presenter_base.h"

#include <optional>

namespace brackwold {

class IBossHealthModel;
class IEnemySpawner;
class IRandom;
struct EnemyBossSettings;
struct EnemyDropRateSettings;
struct EnemySettings;
struct EnemyStatsData;

/// The life of a boss. It waits for its wave, then repeats its `Cycle` until it dies, which destroys every coroutine
/// of the presenter where it waits. So a family writes its steps one after the other, with no states and no tokens.
class EnemyBossPresenter : public EnemyPresenterBase {
protected:
    /// The first round begins so many seconds after the wave.
    EnemyBossPresenter(const EnemyBossSpawn& boss, const EnemyBossSettings& settings, float startDelay = 0);
    /// The drops, if any, must outlast the boss.
    EnemyBossPresenter(const EnemyBossSpawn& boss, const EnemyStatsData& stats, const EnemyDropRateSettings* drops,
                       float startDelay);

    /// One round of the boss's steps.
    virtual Task<> Cycle() = 0;

    void OnDamaged(const EnemyDamagedEvent& event) override;
    void OnDeath() override;

    TrackEntryPtr Play(std::string_view clip, bool loop = true);
    /// Completes at the clip's end.
    Task<> PlayOnce(std::string_view clip);

    /// Steps that families share. All of them stand still while the boss is frozen or stunned.
    /// Units a second; none is the model's movement speed, which the run may scale.
    Task<> WalkTo(Vec2 target, float shortBy = 0, std::optional<float> speed = std::nullopt);
    /// Until the boss's body touches the point.
    Task<> ChargeTo(Vec2 target, std::optional<float> speed = std::nullopt);
    /// Any of the room's points but the one that it came from.
    Task<> WalkToNextCheckpoint();
    Task<> RotateTowards(Vec2 target, float degreesPerSecond);
    /// Waits for the time to pass, and then for the boss to be free.
    Task<> Pause(float seconds);

    /// Turns by a share of the angle that is left.
    void TurnToHero(float share);
    /// Brings a minion in at any of the room's points but the boss's own. The effect has to destroy itself.
    void Summon(const EnemySettings& kind, const EnemyDropRateSettings& drops, const TemplateRef& effect);

    IRandom& _random = Inject();
    SingleRoomBackgroundView& _room;

private:
    Task<> Fight(float startDelay);

    IBossHealthModel& _health = Inject();
    IEnemySpawner& _minions = Inject();
    int _checkpoint = 0;
};

} // namespace brackwold

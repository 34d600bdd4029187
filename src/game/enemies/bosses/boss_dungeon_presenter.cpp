/*
 * Passes a dungeon boss's type, rage and vulnerability on to the boss event's model, and gives its
 * subclasses shared steps for their attacks. While vulnerable the boss is frozen in place, and the
 * start of each such spell is also sent out as an event.
 */
#include "game/enemies/bosses/boss_dungeon_presenter.h"

#include "base/tasks/waits.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"

namespace brackwold {

namespace {

/// The first row begins so long after the wave.
constexpr float StartDelay = 1;
constexpr Vec2 AnnouncementOffset{0, 4};
constexpr float AnnouncementShowSeconds = 2;
// Shorter than the text is shown, so the announced action begins while the words still stand for
// another second.
constexpr float AnnouncementSeconds = 1;
constexpr Color AnnouncementColor = Color::FromRgb(0x00ffff);

} // namespace

BossDungeonPresenter::BossDungeonPresenter(const EnemyBossSpawn& boss, const EnemyStatsData& stats,
                                           const EnemyDropRateSettings* drops)
    : EnemyBossPresenter(boss, stats, drops, StartDelay) {
    _gameplay.SetBossType(boss.Type);
}

void BossDungeonPresenter::HandleRage(bool isEnraged) {
    _gameplay.SetIsBossEnraged(isEnraged);
}

void BossDungeonPresenter::HandleVulnerable(bool isVulnerable) {
    // The old value tells a change from a repeat. The calls true, true, false freeze twice but
    // send one event and unfreeze once, and a false at the start unfreezes nothing.
    const bool wasVulnerable = std::exchange(_isVulnerable, isVulnerable);
    // Set before the event goes out, so its subscribers already find the model up to date.
    _gameplay.SetIsBossVulnerable(isVulnerable);
    if (isVulnerable) {
        View().FreezePosition();
        if (!wasVulnerable)
            _events.OnBossVulnerable().OnNext(Model().EnemyId().GetBossType());
    } else if (wasVulnerable) {
        View().UnfreezePosition();
    }
}

Task<> BossDungeonPresenter::AnnounceAction(std::string text) {
    // The position is taken once, so the call does not move the text along with the boss.
    _texts.Spawn(View().Position() + AnnouncementOffset, text, AnnouncementColor, AnnouncementShowSeconds);
    co_await Pause(AnnouncementSeconds);
}

// Lets a boss stay in its present step for good: the task does not complete while the model is
// alive.
Task<> BossDungeonPresenter::Remain() {
    co_await AwaitUntil([this] { return Model().IsDead(); });
}

// Rage is read at the moment of the call, so a result kept across a change of rage is out of date.
// With a multiplier of 1.5, a share of 0.2 becomes 0.3 while enraged.
float BossDungeonPresenter::RagingPercentage(float percentage) const {
    return Model().IsEnraged() ? percentage * _config.EnragedDamagePercentageMultiplier : percentage;
}

} // namespace brackwold

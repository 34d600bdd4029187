#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/modes/boss_event/boss_dungeon_boss_settings.h"

#include <string>
#include <vector>

namespace brackwold {

class IBossEventGameplayModel;
class IFloatingTextSpawner;
struct EnemyDropRateSettings;
struct EnemyStatsData;

/// A boss of the boss event, whose phase list chooses its steps. Each round of its fight plays the next row, which
/// begins with the row's rage, and the list goes round. It cannot die there: the run ends it when the time is up,
/// and with it every step under way.
class BossDungeonPresenter : public EnemyBossPresenter {
protected:
    /// The event drops experience on timers, so most bosses take no drops of their own. The drops must outlast the
    /// boss.
    BossDungeonPresenter(const EnemyBossSpawn& boss, const EnemyStatsData& stats,
                         const EnemyDropRateSettings* drops = nullptr);

    /// The next row, its rage in force and any weakness ended; none for an empty list. The index moves on before
    /// the row's step begins, so that a step that takes no time still leads on to the next row.
    template <typename TState>
    const BossPhaseSettings<TState>* TakeRow(const std::vector<BossPhaseSettings<TState>>& rows) {
        if (rows.empty())
            return nullptr;
        const BossPhaseSettings<TState>& row = rows[static_cast<std::size_t>(_nextPhaseIndex++) % rows.size()];
        HandleRage(row.Enraged);
        HandleVulnerable(false);
        return &row;
    }

    void HandleRage(bool isEnraged);
    /// A vulnerable boss stands still, and every hit on the field counts for more. The banner shows as it begins.
    void HandleVulnerable(bool isVulnerable);
    /// Names what the boss is about to do above it, and gives the hero a second to get ready.
    Task<> AnnounceAction(std::string text);
    /// For a row that leads nowhere: the boss keeps it until the fight ends.
    Task<> Remain();
    /// A share of the hero's health that an attack takes, and more while the boss rages.
    float RagingPercentage(float percentage) const;

    IBossEventGameplayModel& _gameplay = Inject();

private:
    IFloatingTextSpawner& _texts = Inject();
    int _nextPhaseIndex = 0;
    bool _isVulnerable = false;
};

/// A boss of the event whose rows name its states. Each round keeps the next row's state and plays the row; with no
/// rows the boss keeps still until the fight ends.
template <typename TState>
class PhasedBossDungeonPresenter : public BossDungeonPresenter {
protected:
    using Row = BossPhaseSettings<TState>;

    PhasedBossDungeonPresenter(const EnemyBossSpawn& boss, const std::vector<Row>& rows, const EnemyStatsData& stats,
                               const EnemyDropRateSettings* drops = nullptr)
        : BossDungeonPresenter(boss, stats, drops), _rows(rows) {}

    /// Its state is in force by then.
    virtual Task<> PlayRow(const Row* row) = 0;

    TState _state = TState::Idle;

private:
    Task<> Cycle() final {
        const Row* row = TakeRow(_rows);
        if (row == nullptr) {
            co_await Remain();
            co_return;
        }
        _state = row->State;
        co_await PlayRow(row);
    }

    const std::vector<Row>& _rows;
};

} // namespace brackwold

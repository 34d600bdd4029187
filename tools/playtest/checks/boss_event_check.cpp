/*
 * Checks the boss event's league names and gem prices, then parses sample bundles of its schedule
 * and examines their events. An event's boss type selects which of its settings blocks is read, so
 * phases are checked by one template over the different state enums, with further checks for
 * bosses that have needs of their own. Two of those checks build real templates in the innermost
 * scope, measure them against the tuning and destroy them again. Errors are logged and the run
 * goes on to the next event or bundle.
 */
#include "backend/protocol/boss_event_schedule.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "engine/assets/config.h"
#include "engine/scene/scene.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/modes/boss_event/boss_event_config.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "playtest/checks/dated_bundle_samples.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"

#include <algorithm>

namespace brackwold {
namespace {

/// A row that leaves its boss standing for good, or that lasts no time. Only the death knight's idling leads on.
template <typename TState>
void CheckPhases(const std::string& event, const BossDungeonBossSettings<TState>& settings, EnemyBossType boss) {
    // States are compared by name below because TState differs from boss to boss. The boss type
    // then settles the two names whose meaning varies: Idle is accepted for the death knight
    // alone, and Vulnerable is refused for the storm elemental alone.
    const bool isStorm = boss == EnemyBossType::StormElemental;
    const bool idles = boss == EnemyBossType::DeathKnight;
    if (settings.Phases.empty())
        LogError("The boss event {} gives its boss no phases", event);
    for (const BossPhaseSettings<TState>& row : settings.Phases) {
        const std::string_view state = EnumName(row.State);
        const bool stops =
            state == "Default" || state == "Die" || (!idles && state == "Idle") || (isStorm && state == "Vulnerable");
        if (stops)
            LogError("The boss event {} has a phase {} that stops its boss for good", event, state);
        // Row types without a Duration skip this test at compile time. A settings type whose rows
        // do have one must also have a VulnerableDuration, or the template will not compile.
        if constexpr (requires { row.Duration; }) {
            // A Vulnerable row may leave its own length at 0 if the settings give a shared one:
            // Duration 0 with VulnerableDuration 3 passes, while any other state with Duration 0
            // is reported.
            if (row.Duration <= 0 && !(state == "Vulnerable" && settings.VulnerableDuration > 0))
                LogError("The boss event {} has a phase {} of no length", event, state);
        }
    }
}

/// The death knight's gallop ends only where he means to be, and his swing needs a share for each hit area of his
/// sword.
void CheckDeathKnight(Harness& game, const BossEventSettings& event) {
    const BossDungeonChargeSwingSettings& knight = event.ChargeSwingBossSettings;
    if (knight.ChargeSpeed <= 0)
        LogError("The boss event {} gives its death knight a gallop that goes nowhere", event.Id);
    const auto& catalogue = LoadConfig<EnemyCollectionConfig>(game.Resolve<Assets>(), "enemies/catalogue");
    // The number of hit areas is known only from the boss's template, so an instance is built to
    // count them.
    auto& rider = InstantiateTemplateForComponent<EnemyBossChargeSwingAttackView>(
        game.InnermostScope(), catalogue.Boss(event.Boss).PrefabReference);
    // Spare shares are accepted. A sword of 3 hit areas is reported with 2 shares, but passes with
    // 3 or 4.
    if (knight.AttackColliderPercentages.size() < rider.SwordColliders.size())
        LogError("The boss event {} shares its death knight's swing among {} of the sword's {} hit areas", event.Id,
                 knight.AttackColliderPercentages.size(), rider.SwordColliders.size());
    rider.DestroyNode();
}

/// The goblin machine drives home at its own speed, and its shots must fly.
void CheckGoblinMachine(const BossEventSettings& event) {
    const BossDungeonGoblinMachineSettings& machine = event.GoblinMachineSettings;
    if (machine.BossStats.MovementSpeed <= 0)
        LogError("The boss event {} gives its goblin machine no speed to drive home with", event.Id);
    if (machine.GatlingProjectileSpeed <= 0 || machine.RocketProjectileSpeed <= 0)
        LogError("The boss event {} gives its goblin machine shots that do not fly", event.Id);
}

/// The storm elemental leaps from any checkpoint of its room to one at least so far away.
void CheckStormRoom(Harness& game, const BossEventSettings& event) {
    const LevelBackgroundConfig& ground = event.BossDungeonBackground.Load(game.Resolve<Assets>());
    auto& room =
        InstantiateTemplateForComponent<SingleRoomBackgroundView>(game.InnermostScope(), ground.BossRoomTemplate);
    const std::vector<Node*>& checkpoints = room.SpawnPoints();
    const float threshold = event.StormElementalSettings.TeleportDistanceThreshold;
    // Counts the checkpoints that have no partner far enough away. For points on a line at 0, 3
    // and 10, a threshold of 5 strands none, but a threshold of 8 strands the one at 3, whose
    // distances are 3 and 7. A point is also compared with itself, at distance 0, which cannot
    // satisfy a positive threshold.
    const auto stranded = std::ranges::count_if(checkpoints, [&](const Node* from) {
        return std::ranges::none_of(
            checkpoints, [&](const Node* to) { return Distance(from->Position(), to->Position()) >= threshold; });
    });
    if (stranded > 0)
        LogError("The boss event {} has {} checkpoints with none {} away to leap to", event.Id, stranded, threshold);
    // The checkpoints are pointers to nodes, so the room has to stay until their positions have
    // been compared.
    room.DestroyNode();
}

// Checks what the bundle's events share first, then the events one by one. The caller's try block
// surrounds this call, so an exception from a template or an asset ends the checks of this bundle
// and is logged under its name.
void CheckSchedule(Harness& game, const std::string& name, const BossEventScheduleConfig& schedule) {
    std::string message;
    if (!schedule.ValidateLeagues(message))
        LogError("The boss-event bundle {}: {}", name, message);
    if (schedule.HealthBarSettings.empty())
        LogError("The boss-event bundle {} has no health bars", name);
    for (const BossEventSettings& event : schedule.Events) {
        if (const std::string error = event.ChapterDataErrorString(); !error.empty())
            LogError("The boss event {} of {}: {}", event.Id, name, error);
        // Equal times are reported too, since such an event would last no time.
        if (event.StartTimeTicks >= event.EndTimeTicks)
            LogError("The boss event {} of {} ends before it starts", event.Id, name);
        // Each case hands CheckPhases the settings block of its own boss, from which TState is
        // deduced. A new event boss needs a case here, or its events are reported by the default
        // branch.
        switch (event.Boss) {
        case EnemyBossType::DeathKnight:
            CheckPhases(event.Id, event.ChargeSwingBossSettings, event.Boss);
            CheckDeathKnight(game, event);
            break;
        case EnemyBossType::StormElemental:
            CheckPhases(event.Id, event.StormElementalSettings, event.Boss);
            CheckStormRoom(game, event);
            break;
        case EnemyBossType::KingOfTheApes: CheckPhases(event.Id, event.KingOfTheApesSettings, event.Boss); break;
        case EnemyBossType::GoblinMachine:
            CheckPhases(event.Id, event.GoblinMachineSettings, event.Boss);
            CheckGoblinMachine(event);
            break;
        // The samurai among them: he rides as the death knight does, but the event has no variant of him.
        default: LogError("The boss event {} of {} has a boss without an event variant", event.Id, name);
        }
    }
}

void CheckBossEvent(Harness& game) {
    const BossEventConfigData& config = game.Resolve<const BossEventConfigData>();
    // The index starts at 0 but the message counts from 1, so a missing first name is reported as
    // league 1.
    for (std::size_t league = 0; league < config.LeagueNames.size(); ++league) {
        if (!HasTranslation(config.LeagueNames[league]))
            LogError("The boss event's league {} has no name", league + 1);
    }
    if (config.PlayGemCosts.empty())
        LogError("The boss event has no gem prices");
    for (const auto& [name, text] : DatedBundleSamples(BossEventSchedule)) {
        try {
            const auto schedule = ParseRecord<BossEventScheduleConfig>(text, JsonFormat::Tuning());
            // Names may outnumber the leagues in use: 5 names serve a bundle whose highest league
            // is 4, but not one whose highest is 6.
            if (static_cast<int>(config.LeagueNames.size()) < schedule.MaxLeague())
                LogError("The boss-event bundle {} has leagues without names", name);
            CheckSchedule(game, name, schedule);
        } catch (const std::exception& error) {
            LogError("The boss-event bundle {} does not load: {}", name, error.what());
        }
    }
}

const Registered<ContentCheck> BossEvent({"boss-event", CheckBossEvent});

} // namespace
} // namespace brackwold

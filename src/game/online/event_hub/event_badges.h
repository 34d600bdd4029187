#pragma once

#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/event_hub/base_notification_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class ITimeLimitedEventModel;

/// Lit while the arena can be played, until dismissed for the day.
class ArenaNotificationModel final : public BaseNotificationModel {
public:
    ArenaNotificationModel() : BaseNotificationModel(GameMode::Arena) {}

private:
    Observable<bool> Evaluate(const IGamemodeEventState& state) override;
};

/// Lit while the adventure can be played and the pass leaves something to do today.
class AdventureNotificationModel final : public BaseNotificationModel {
public:
    AdventureNotificationModel() : BaseNotificationModel(GameMode::Adventure) {}

    /// Throws for a pass type that it does not know.
    static bool PassCriterion(AdventurePassType pass, std::int64_t tickets, bool notDismissedToday);

private:
    Observable<bool> Evaluate(const IGamemodeEventState& state) override;

    ICurrenciesPersistence& _currencies = Inject();
    IAdventurePersistence& _adventure = Inject();
};

/// Lit while the boss event runs and tickets are left, or none are left and it was not opened today.
class BossDungeonNotificationModel final : public BaseNotificationModel {
public:
    BossDungeonNotificationModel() : BaseNotificationModel(GameMode::BossEvent) {}

private:
    Observable<bool> Evaluate(const IGamemodeEventState& state) override;

    ICurrenciesPersistence& _currencies = Inject();
};

/// As the boss event's, while a reward tier of the league event is still ahead.
class DungeonNotificationModel final : public BaseNotificationModel {
public:
    DungeonNotificationModel() : BaseNotificationModel(GameMode::Dungeon) {}

private:
    Observable<bool> Evaluate(const IGamemodeEventState& state) override;

    ICurrenciesPersistence& _currencies = Inject();
    ITimeLimitedEventModel& _event = Inject();
};

/// As the boss event's, with the guild's tickets.
class GuildMissionNotificationModel final : public BaseNotificationModel {
public:
    GuildMissionNotificationModel() : BaseNotificationModel(GameMode::GuildMission) {}

private:
    Observable<bool> Evaluate(const IGamemodeEventState& state) override;

    ICurrenciesPersistence& _currencies = Inject();
};

} // namespace brackwold

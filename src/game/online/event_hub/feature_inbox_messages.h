#pragma once

#include "backend/protocol/social_messages.h"
#include "base/inject/inject.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/inbox/local/local_message_data.h"

namespace brackwold {

class IAdventureModel;
class IArenaFeatureModel;
class IBossEventFeatureModel;
class ILocalInboxPersistence;
class IServerTimeProvider;
class INewYearsBoostModel;
class ITimeLimitedEventModel;
struct EnemyCollectionConfig;
struct GameModeConfig;
struct HeroConfig;
struct NewYearsBoostConfig;

/// The debug menu's way to see an event's two notices at once.
class ICheatAbstractFeatureInboxMessage {
public:
    virtual ~ICheatAbstractFeatureInboxMessage() = default;
    /// Posts both notices now, without clearing and without the sent flags.
    virtual void CreateMessages() = 0;
};

/// Keeps at most one notice of a timed event in the local inbox while the main screen is loaded: a started notice
/// while it runs, the about-to-end notice once it is inside its ending-soon window, none once it has stopped. Each is
/// posted once for each occurrence of the event, so that one the player deleted does not come back.
class AbstractFeatureInboxMessage : public IInitializable, public ICheatAbstractFeatureInboxMessage {
public:
    void Initialize() override;
    void CreateMessages() override;

protected:
    /// Null for a feature that binds no state: it posts nothing.
    virtual const IEventState* EventState() const = 0;
    /// Also what marks the event's notices in the inbox.
    virtual brackwold::CtaType CallToAction() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const { return EventState()->SecondsLeft(); }
    /// Whether the notices follow the server time: while the event is active, unless the feature says more. They are
    /// cleared only once it is no longer active.
    virtual const ReactiveProperty<bool>& IsRunning() const { return EventState()->IsActive(); }
    /// Of the occurrence: the key of the sent flags.
    virtual std::string CurrentId() const = 0;
    virtual int EndingSoonTimeInSeconds() = 0;
    virtual std::string StartHeader() const = 0;
    virtual std::string StartMessage() const = 0;
    virtual std::string EndHeader() const = 0;
    virtual std::string EndMessage() const = 0;
    virtual LocalMessage CreateStartedMessage();
    virtual LocalMessage CreateAboutToEndMessage();

    bool LessThanEndingSoonTimeInSeconds();
    void ScheduleInboxMessages();
    void ScheduleStartedInbox();
    void ScheduleAboutToEndInbox();
    void ClearInboxMessages();
    LocalMessage Notice(std::string header, std::string message) const;
    IDisposer& Lifetime() const { return _disposer; }

    IServerTimeProvider& ServerTimeProvider = Inject();

private:
    ILocalInboxPersistence& _inbox = Inject();
    IDisposer& _disposer = Inject();
};

/// A game mode's notices take their ending-soon window from the mode's tuning.
class AbstractGameModeFeatureInboxMessage : public AbstractFeatureInboxMessage {
protected:
    explicit AbstractGameModeFeatureInboxMessage(brackwold::GameMode mode) : _mode(mode) {}

    brackwold::GameMode GameMode() const { return _mode; }
    const IEventState* EventState() const override;
    /// Throws "GameModeSettings for MODE not found." when the tuning has no entry for the mode.
    int EndingSoonTimeInSeconds() override;

private:
    const GameModeConfig& _gameModeConfig = Inject();
    std::vector<IGamemodeEventState*> _states = InjectAll();
    brackwold::GameMode _mode;
    std::optional<int> _endingSoon;
};

class AdventureInboxMessageModel final : public AbstractGameModeFeatureInboxMessage, public ISetup {
public:
    AdventureInboxMessageModel() : AbstractGameModeFeatureInboxMessage(GameMode::Adventure) {}

    /// An ended adventure takes its notice with it.
    void Setup() override;

private:
    brackwold::CtaType CallToAction() const override { return CtaType::AdventureEvent; }
    std::string CurrentId() const override;
    std::string StartHeader() const override;
    std::string StartMessage() const override;
    std::string EndHeader() const override;
    std::string EndMessage() const override;
    LocalMessage CreateStartedMessage() override;
    LocalMessage CreateAboutToEndMessage() override;
    std::string HeroName() const;
    LocalMessage WithAdventure(LocalMessage notice) const;

    IAdventureModel& _adventure = Inject();
    const HeroConfig& _heroes = Inject();
};

class ArenaInboxMessageModel final : public AbstractGameModeFeatureInboxMessage {
public:
    ArenaInboxMessageModel() : AbstractGameModeFeatureInboxMessage(GameMode::Arena) {}

private:
    brackwold::CtaType CallToAction() const override { return CtaType::ArenaEvent; }
    std::string CurrentId() const override;
    std::string StartHeader() const override;
    std::string StartMessage() const override;
    std::string EndHeader() const override;
    std::string EndMessage() const override;
    /// The featured weapon's name, whose tokens the arena pays; empty without one.
    std::string TokenTag() const;

    IArenaFeatureModel& _arena = Inject();
};

class BossDungeonInboxMessageModel final : public AbstractGameModeFeatureInboxMessage {
public:
    BossDungeonInboxMessageModel() : AbstractGameModeFeatureInboxMessage(GameMode::BossEvent) {}

private:
    brackwold::CtaType CallToAction() const override { return CtaType::BossEvent; }
    std::string CurrentId() const override;
    std::string StartHeader() const override;
    std::string StartMessage() const override;
    std::string EndHeader() const override;
    std::string EndMessage() const override;
    std::string BossName() const;

    IBossEventFeatureModel& _bossEvent = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
};

class DungeonInboxMessageModel final : public AbstractGameModeFeatureInboxMessage {
public:
    DungeonInboxMessageModel() : AbstractGameModeFeatureInboxMessage(GameMode::Dungeon) {}

private:
    brackwold::CtaType CallToAction() const override { return CtaType::Dungeon; }
    std::string CurrentId() const override;
    std::string StartHeader() const override;
    std::string StartMessage() const override;
    std::string EndHeader() const override;
    std::string EndMessage() const override;

    ITimeLimitedEventModel& _event = Inject();
};

/// The boost's notices follow its own countdown and lead time. They tell of the boost only while it follows a mode,
/// as its bubble does: a player too near the end of both modes has no track to buy in that window.
class NewYearsBoostInboxMessageModel final : public AbstractFeatureInboxMessage, public ISetup {
public:
    void Setup() override;

private:
    const IEventState* EventState() const override;
    brackwold::CtaType CallToAction() const override { return CtaType::NewYearsBoost; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    const ReactiveProperty<bool>& IsRunning() const override { return _followsMode; }
    std::string CurrentId() const override;
    int EndingSoonTimeInSeconds() override;
    std::string StartHeader() const override;
    std::string StartMessage() const override;
    std::string EndHeader() const override;
    std::string EndMessage() const override;

    INewYearsBoostModel& _boost = Inject();
    const NewYearsBoostConfig& _config = Inject();
    std::vector<IEventState*> _states = InjectAll();
    ReactiveProperty<bool> _followsMode;
};

} // namespace brackwold

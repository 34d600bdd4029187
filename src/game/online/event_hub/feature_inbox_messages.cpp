/*
 * Turns an event's state and countdown into notices in the local inbox. Initialize subscribes to
 * the event state, and while the event is followed each new server time runs
 * ScheduleInboxMessages. That compares the seconds left with the ending-soon time, picks the
 * started or the about-to-end notice, and posts it if the sent flag for the current occurrence is
 * not yet set. The features below supply the id, the texts and, where needed, their own countdown
 * through virtual methods. They share one inbox, in which each finds its own notices by call to
 * action.
 */
#include "game/online/event_hub/feature_inbox_messages.h"

#include "base/format/format_text.h"
#include "base/reactive/combine.h"
#include "base/text/decoration.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/localisation/script_localization.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/powerups/weapon_id_extensions.h"
#include "game/run/game_mode_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "game/ui/format/item_formatter.h"

#include <algorithm>

namespace brackwold {

// Returning early on a null state also guards the rest of the class: the default SecondsLeft and
// IsRunning dereference EventState() without a check, and scheduling is reached only through the
// subscription made here.
void AbstractFeatureInboxMessage::Initialize() {
    const IEventState* state = EventState();
    if (!state)
        return;
    // While the event runs and the player may take part, every new server time may move it into its window.
    CombineLatest([](bool active, bool unlocked) { return active && unlocked; }, IsRunning(), state->IsUnlocked())
        .DistinctUntilChanged()
        .SwitchMap([this](bool following) {
            // When following turns false, the switch to Never drops the server-time stream, so no
            // further time can post a notice. DistinctUntilChanged above keeps this stream from
            // being replaced when one input changes but the combined answer does not.
            return following ? ServerTimeProvider.LastReceivedTime().AsUnit() : Observable<Unit>::Never();
        })
        .Subscribe([this] { ScheduleInboxMessages(); })
        .AddTo(_disposer);
    // Listens to IsActive and not to IsRunning, which a feature may override with a narrower
    // condition. Falling out of that condition stops new posts but leaves a posted notice in
    // place.
    state->IsActive().IfFalse().Subscribe([this] { ClearInboxMessages(); }).AddTo(_disposer);
}

// Uses the virtual creators, so a feature's additions, such as the adventure id, are on these
// notices too. They carry the usual call to action, so the next ClearInboxMessages takes them away
// as well.
void AbstractFeatureInboxMessage::CreateMessages() {
    _inbox.AddMessage(CreateStartedMessage());
    _inbox.AddMessage(CreateAboutToEndMessage());
}

LocalMessage AbstractFeatureInboxMessage::CreateStartedMessage() {
    return Notice(StartHeader(), StartMessage());
}

LocalMessage AbstractFeatureInboxMessage::CreateAboutToEndMessage() {
    return Notice(EndHeader(), EndMessage());
}

// Builds the part common to both notices. It is stamped with the last received server time and not
// the device's clock, so a server time must have been received before this is called.
LocalMessage AbstractFeatureInboxMessage::Notice(std::string header, std::string message) const {
    auto notice = std::make_shared<LocalMessageData>();
    notice->Header = std::move(header);
    notice->Message = std::move(message);
    notice->Timestamp = LocalMessageData::TimestampFromTicks(ServerTimeProvider.LastReceivedTime().Value().UtcTicks());
    notice->CtaType = CallToAction();
    return notice;
}

// The comparison is strict. With an ending-soon time of 3600, 3600 seconds left still counts as
// outside the window and 3599 as inside.
bool AbstractFeatureInboxMessage::LessThanEndingSoonTimeInSeconds() {
    return SecondsLeft().Value() < EndingSoonTimeInSeconds();
}

// The two steps test the same condition in opposite senses, so for a given number of seconds left
// one of them returns at once and the other goes on to its sent flag.
void AbstractFeatureInboxMessage::ScheduleInboxMessages() {
    ScheduleStartedInbox();
    ScheduleAboutToEndInbox();
}

void AbstractFeatureInboxMessage::ScheduleStartedInbox() {
    // No started notice once the window has begun.
    if (LessThanEndingSoonTimeInSeconds())
        return;
    // The flag belongs to this id and notice type together, so a new occurrence with another id
    // gets its notice again.
    const std::string id = CurrentId();
    if (_inbox.HasEventInboxMessageSent(LiveOpsEventsNotificationType::EventStarted, id))
        return;
    // Must come before the new notice is added, because clearing goes by call to action and would
    // remove the new one too. It also takes away what an earlier occurrence left behind.
    ClearInboxMessages();
    _inbox.AddMessage(CreateStartedMessage());
    _inbox.SetEventInboxMessageSent(LiveOpsEventsNotificationType::EventStarted, id);
}

// Does not depend on the started notice: a player who first comes in during the window gets just
// this one.
void AbstractFeatureInboxMessage::ScheduleAboutToEndInbox() {
    if (!LessThanEndingSoonTimeInSeconds())
        return;
    const std::string id = CurrentId();
    if (_inbox.HasEventInboxMessageSent(LiveOpsEventsNotificationType::EventAboutToEnd, id))
        return;
    // Replaces the started notice, if the player still has it. This is reached only when the flag
    // is not set, so later server times in the window leave the posted notice alone.
    ClearInboxMessages();
    _inbox.AddMessage(CreateAboutToEndMessage());
    _inbox.SetEventInboxMessageSent(LiveOpsEventsNotificationType::EventAboutToEnd, id);
}

void AbstractFeatureInboxMessage::ClearInboxMessages() {
    // Whoever posted them: the call to action is what marks an event's notices.
    std::vector<LocalMessage> ours;
    // The matches are gathered first and removed afterwards, so that the inbox is not changed
    // while its messages are being walked.
    for (const LocalMessage& message : _inbox.Messages()) {
        if (message->CtaType == CallToAction())
            ours.push_back(message);
    }
    for (const LocalMessage& message : ours)
        _inbox.RemoveMessage(message);
}

const IEventState* AbstractGameModeFeatureInboxMessage::EventState() const {
    const auto state = std::ranges::find_if(_states, [this](const auto* each) { return each->GameMode() == _mode; });
    return state == _states.end() ? nullptr : *state;
}

// Looked up on the first call and kept, because the scheduling asks for it on every server time. A
// later change to the tuning is not seen by this object.
int AbstractGameModeFeatureInboxMessage::EndingSoonTimeInSeconds() {
    if (!_endingSoon) {
        const GameModeSettings* settings = _gameModeConfig.Settings.Find(_mode);
        if (!settings)
            throw std::out_of_range(FormatText("GameModeSettings for {0} not found.", fmt::format("{}", _mode)));
        _endingSoon = settings->EndingSoonTimeInSeconds;
    }
    return *_endingSoon;
}

void AdventureInboxMessageModel::Setup() {
    // Clears on the adventure's own state, in addition to the clearing on the event state in
    // Initialize. The sent flags stay set, so a started notice removed here is not posted again
    // for the same adventure id.
    _adventure.State().IfEqual(AdventureStateType::Ended).Subscribe([this] { ClearInboxMessages(); }).AddTo(Lifetime());
}

std::string AdventureInboxMessageModel::CurrentId() const {
    return _adventure.AdventureId();
}

// Empty when there is no current showcase; the message is then formatted with an empty name
// instead of failing.
std::string AdventureInboxMessageModel::HeroName() const {
    const std::optional<AdventureShowcase> adventure = _adventure.CurrentShowcase();
    return adventure ? _heroes.HeroesById.GetValue(adventure->Hero).Name() : std::string();
}

std::string AdventureInboxMessageModel::StartHeader() const {
    return ScriptLocalization::adventure_started_notification();
}

std::string AdventureInboxMessageModel::StartMessage() const {
    return FormatText(ScriptLocalization::inbox_adventure_event_started_message(), HeroName());
}

std::string AdventureInboxMessageModel::EndHeader() const {
    return ScriptLocalization::adventure_about_to_end_notification();
}

std::string AdventureInboxMessageModel::EndMessage() const {
    return FormatText(ScriptLocalization::inbox_adventure_event_expires_soon_message(), HeroName());
}

// Writes into the shared data behind the notice and returns the same notice, so it has to be one
// just created and not yet in the inbox.
LocalMessage AdventureInboxMessageModel::WithAdventure(LocalMessage notice) const {
    notice->MessageType = LocalMessageType::Adventure;
    notice->Content = _adventure.AdventureId();
    notice->CtaData = _adventure.AdventureId();
    return notice;
}

// Calls the base creator by its qualified name, as an unqualified call would come back to this
// override.
LocalMessage AdventureInboxMessageModel::CreateStartedMessage() {
    return WithAdventure(AbstractGameModeFeatureInboxMessage::CreateStartedMessage());
}

LocalMessage AdventureInboxMessageModel::CreateAboutToEndMessage() {
    return WithAdventure(AbstractGameModeFeatureInboxMessage::CreateAboutToEndMessage());
}

std::string ArenaInboxMessageModel::CurrentId() const {
    return _arena.ArenaId();
}

std::string ArenaInboxMessageModel::TokenTag() const {
    // Weapon tokens have no inline icon: the weapon's name says whose tokens they are.
    const std::optional<WeaponId> weapon = _arena.FeaturedWeapon();
    return weapon ? ToLocalizedName(*weapon) : std::string();
}

std::string ArenaInboxMessageModel::StartHeader() const {
    return ScriptLocalization::arena_started_notification();
}

std::string ArenaInboxMessageModel::StartMessage() const {
    return FormatText(ScriptLocalization::inbox_arena_event_started_message(), TokenTag());
}

std::string ArenaInboxMessageModel::EndHeader() const {
    return ScriptLocalization::arena_about_to_end_notification();
}

std::string ArenaInboxMessageModel::EndMessage() const {
    return FormatText(ScriptLocalization::inbox_arena_event_expires_soon_message(), TokenTag());
}

std::string BossDungeonInboxMessageModel::CurrentId() const {
    return _bossEvent.CurrentId().Value();
}

// Empty when there is no current event, which leaves the name's place in the message blank.
std::string BossDungeonInboxMessageModel::BossName() const {
    // The notice tells of the event of its id. The panels' visible event may still be the one before, or none for a
    // frame after the schedule moved on.
    const BossEventSettings* event = _bossEvent.CurrentEvent();
    return event ? _enemies.BossesByType.GetValue(event->Boss).Name() : std::string();
}

std::string BossDungeonInboxMessageModel::StartHeader() const {
    return ScriptLocalization::notification_boss_event_started_title();
}

std::string BossDungeonInboxMessageModel::StartMessage() const {
    return FormatText(ScriptLocalization::inbox_boss_event_started_message(), BossName());
}

std::string BossDungeonInboxMessageModel::EndHeader() const {
    return ScriptLocalization::notification_boss_event_about_to_end_title();
}

std::string BossDungeonInboxMessageModel::EndMessage() const {
    return FormatText(ScriptLocalization::inbox_boss_event_expires_soon_message(), BossName());
}

// The sent flags are keyed by text, so the numeric event id is turned into a string.
std::string DungeonInboxMessageModel::CurrentId() const {
    return std::to_string(_event.EventID());
}

// Start and end share this title; the message text is what tells them apart.
std::string DungeonInboxMessageModel::StartHeader() const {
    return ScriptLocalization::notification_dungeon_event_title();
}

std::string DungeonInboxMessageModel::StartMessage() const {
    return ScriptLocalization::notification_dungeon_started_text();
}

std::string DungeonInboxMessageModel::EndHeader() const {
    return ScriptLocalization::notification_dungeon_event_title();
}

std::string DungeonInboxMessageModel::EndMessage() const {
    return ScriptLocalization::notification_dungeon_end_text();
}

void NewYearsBoostInboxMessageModel::Setup() {
    // The boost's model belongs to this scope too and may start after the notices: until it has started its
    // countdown, a state kept from an earlier launch says nothing of the time left.
    CombineLatest(
        [](NewYearsBoostState state, double secondsLeft) {
            // Both conditions are needed: a kept GameModeHard with 0 seconds left gives false, and
            // with 120 seconds left it gives true. The countdown may change often, but
            // _followsMode is set only when the answer changes.
            return (state == NewYearsBoostState::GameModeNormal || state == NewYearsBoostState::GameModeHard) &&
                   secondsLeft > 0;
        },
        _boost.State(), _boost.SecondsLeft())
        .DistinctUntilChanged()
        .Subscribe([this](bool running) { _followsMode.Set(running); })
        .AddTo(Lifetime());
}

const IEventState* NewYearsBoostInboxMessageModel::EventState() const {
    const auto state = std::ranges::find_if(
        _states, [](const IEventState* each) { return each->EventId() == brackwold::EventId::NewYearBoost; });
    return state == _states.end() ? nullptr : *state;
}

// Replaces the event state's countdown, so the ending-soon window is measured on the time the
// boost itself has left.
const ReactiveProperty<double>& NewYearsBoostInboxMessageModel::SecondsLeft() const {
    return _boost.SecondsLeft();
}

// With the store id in the key, a boost with another store id counts as a new occurrence and gets
// its own notices. The event state must not be null, which Initialize has checked before anything
// is scheduled.
std::string NewYearsBoostInboxMessageModel::CurrentId() const {
    return fmt::format("{}{}", EventState()->EventId(), _boost.StoreId());
}

int NewYearsBoostInboxMessageModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

std::string NewYearsBoostInboxMessageModel::StartHeader() const {
    return ScriptLocalization::new_years_boost_start_title();
}

std::string NewYearsBoostInboxMessageModel::StartMessage() const {
    return ScriptLocalization::new_years_boost_start_description();
}

std::string NewYearsBoostInboxMessageModel::EndHeader() const {
    return ScriptLocalization::new_years_boost_about_to_end_title();
}

std::string NewYearsBoostInboxMessageModel::EndMessage() const {
    return ScriptLocalization::new_years_boost_about_to_end_description();
}

} // namespace brackwold

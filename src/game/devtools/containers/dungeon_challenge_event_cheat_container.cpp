/*
 * Edits the league and the start, length and flags of a time-limited event, and opens the summary
 * for an event id worked out from them. The edited values are drafts in members: the league
 * reaches the persistence through SetLeague, and the event's values reach the backend model only
 * through SetupLocalEvent. Whether the local event is in use decides if the summary is built from
 * the drafts or from the persisted state.
 */
#include "game/devtools/containers/dungeon_challenge_event_cheat_container.h"

#include "backend/protocol/server_settings.h"
#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_summary_model.h"
#include "game/online/i_backend_model.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The summary of an event shows every medal as claimed.
constexpr int SummaryRewardTier = 4;

} // namespace

// StoredStartOrNow runs while members are still being initialized, so the persistence and the
// clock must be declared before _startDate in the class.
DungeonChallengeEventCheatContainer::DungeonChallengeEventCheatContainer()
    : _currentLeague(_persistence.CurrentLeague().Value()), _startDate(StoredStartOrNow()) {
    DeclareValue<int>(
        "CurrentLeague", [this] { return _currentLeague; }, [this](int league) { _currentLeague = league; }, 10);
    DeclareAction("SetLeague", [this] { SetLeague(_currentLeague); }, 11);
    DeclareAction("PromoteLeague", [this] { PromoteLeague(); }, 12);
    // Promoting and demoting count from the persisted league, not from the draft: with 3 stored
    // and 7 typed in, promoting sets 4 and demoting sets 2.
    DeclareAction("DemoteLeague", [this] { SetLeague(_persistence.CurrentLeague().Value() - 1); }, 13);
    DeclareValue<bool>(
        "UseLocalDto", [this] { return UseLocalDto(); }, [this](bool useLocal) { SetUseLocalDto(useLocal); }, 30);
    DeclareAction("PreviousDay", [this] { MoveStartDate(-1); }, 31, "<");
    // Read-only, as the setter is empty; the date moves only through the two day actions beside
    // it.
    DeclareValue<std::string>(
        "StartDate",
        [this] { return fmt::format("{:02}/{:02}/{:04}", _startDate.Day(), _startDate.Month(), _startDate.Year()); },
        {}, 32);
    DeclareAction("NextDay", [this] { MoveStartDate(1); }, 33, ">");
    DeclareValue<int>("Duration", [this] { return _duration; }, [this](int days) { _duration = days; }, 34);
    DeclareValue<bool>("IsEnabled", [this] { return _isEnabled; }, [this](bool enabled) { _isEnabled = enabled; }, 35);
    DeclareValue<bool>("IsActive", [this] { return _isActive; }, [this](bool active) { _isActive = active; }, 36);
    DeclareAction("SetupLocalEvent", [this] { SetupLocalEvent(); }, 39);
    DeclareAction("ShowEventSummary", [this] { ShowEventSummary(); }, 45);
}

DateTimeOffset DungeonChallengeEventCheatContainer::StoredStartOrNow() const {
    const DateTimeOffset stored = _persistence.StartDateUtc().Value();
    // The smallest date stands for no stored start, and then the draft begins at the present local
    // time.
    return stored == DateTimeOffset::MinValue() ? _clock.LocalNow() : stored;
}

void DungeonChallengeEventCheatContainer::SetLeague(int league) {
    _persistence.SetLeague(league);
    // Reset with every league change, so that the welcome message counts as not yet shown when the
    // main scene loads.
    _persistence.SetWelcomeMessageShown(false);
    _scenes.SwitchToMainScene();
}

void DungeonChallengeEventCheatContainer::PromoteLeague() {
    SetLeague(_persistence.CurrentLeague().Value() + 1);
}

bool DungeonChallengeEventCheatContainer::UseLocalDto() const {
    return _backend.UseLocalDto();
}

void DungeonChallengeEventCheatContainer::SetUseLocalDto(bool useLocal) {
    _backend.SetUseLocalDto(useLocal);
    _backend.SetTimeLimitedEventLocal();
    // Read again after the source has changed, which drops any days moved by hand since then.
    _startDate = StoredStartOrNow();
    OnPropertyChanged("StartDate");
}

void DungeonChallengeEventCheatContainer::MoveStartDate(int days) {
    // Changes the draft alone; an event already set up keeps its dates until SetupLocalEvent runs
    // again.
    _startDate = _startDate.AddDays(days);
    OnPropertyChanged("StartDate");
}

void DungeonChallengeEventCheatContainer::SetupLocalEvent() {
    // The end is derived from the start: 10 March with a duration of 3 ends on 13 March at the
    // same time of day. The client's own version is given as the minimum version.
    _backend.LoadLocalTimeLimitedEvent(TimeLimitedEventDto{
        .EventEndDate = _startDate.AddDays(_duration),
        .EventStartDate = _startDate,
        .IsEnabled = _isEnabled,
        .IsActive = _isActive,
        .MinVersion = _environment.ClientVersion().ToString(),
    });
    // Tells the overlay to read the switch again, since it is not the switch itself that was
    // pressed here.
    OnPropertyChanged("UseLocalDto");
    _backend.SetTimeLimitedEventLocal();
}

void DungeonChallengeEventCheatContainer::ShowEventSummary() {
    const bool isLocal = _backend.UseLocalDto();
    // The day of the event's id is its start's day in UTC, as the league event counts it, so that the id found here
    // is the one that the event was stored under.
    const DateTimeOffset start = (isLocal ? _startDate : _persistence.StartDateUtc().Value()).ToUniversalTime();
    // Follows the same choice as the start, so that the date and the league in the id come from
    // one source.
    const int league = isLocal ? _currentLeague : _persistence.CurrentLeague().Value();
    // Year, month, day and league run together: 5 March 2024 in league 7 gives 2024030507. A start
    // at 00:30 on 1 March 2023, two hours ahead of UTC, counts as 28 February and gives
    // 2023022807.
    const std::string text = fmt::format("{}{:02}{:02}{:02}", start.Year(), start.Month(), start.Day(), league);
    int eventId = 0;
    // League 100 on 5 March 2024 would give 20240305100, which overflows a 32-bit int and sets the
    // error. League -1 gives 20240305-1, where parsing stops at the minus sign without an error,
    // so the end has to be checked too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), eventId);
    if (error != std::errc() || end != text.data() + text.size()) {
        // A league of three digits, or a negative one, makes no event id.
        _logger.Warning("No event id from {0}", text);
        return;
    }
    // Marked before the summary opens, so that the summary finds the medals already claimed.
    _cheatPersistence.SetRewardCollected(eventId, SummaryRewardTier);
    _summary.ShowSummaryFor(eventId);
}

} // namespace brackwold

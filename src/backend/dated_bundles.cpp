#include "backend/dated_bundles.h"

#include "backend/protocol/arena_event_schedule.h"
#include "backend/protocol/boss_event_schedule.h"
#include "base/json/data_error.h"
#include "base/json/json.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace brackwold {

namespace {

constexpr std::string_view RulesFolder = "rules/";

/// The numbers of the events that a bundle lists: its own, the one before them (but for the first bundle's) and the
/// one after.
struct BundleEvents {
    int First = 0;
    int Last = 0;
};

BundleEvents BundleEventsOf(const EventSchedule& schedule, int index) {
    const int before = index * schedule.EventsPerBundle - 1;
    return {std::max(before, 0), before + schedule.EventsPerBundle + 1};
}

/// An event's id and times. Back to back: an event's end is inclusive, so it ends one tick before the next begins.
Json ScheduledEvent(const EventSchedule& schedule, int number) {
    const std::int64_t start = schedule.EpochTicks + number * schedule.EventTicks;
    return {
        {"Id", schedule.EventId(number)}, {"StartTimeTicks", start}, {"EndTimeTicks", start + schedule.EventTicks - 1}};
}

/// The kits are taken in turn: the event adds the keys of its own.
void TakeKit(Json& event, const Json& kits, int number) {
    for (const auto& [key, value] : kits[static_cast<std::size_t>(number) % kits.size()].items())
        event[key] = value;
}

/// The part that every bundle shares, and the kits.
Json ReadKits(std::string_view kits, std::string_view source, std::initializer_list<const char*> lists) {
    Json rule = ParseJson(kits, source);
    if (!rule.is_object() || !rule.contains("Schedule"))
        throw DataError(source, "", "needs a Schedule");
    for (const char* key : lists)
        if (!rule.contains(key) || !rule[key].is_array() || rule[key].empty())
            throw DataError(source, key, "needs a list that is not empty");
    return rule;
}

/// The boss events of a bundle's days with the kits in turn.
Json MakeBossEventBundle(const Json& rule, int index) {
    Json bundle = rule["Schedule"];
    Json events = Json::array();
    const BundleEvents numbers = BundleEventsOf(BossEventSchedule, index);
    for (int number = numbers.First; number <= numbers.Last; ++number) {
        Json event = ScheduledEvent(BossEventSchedule, number);
        TakeKit(event, rule["Kits"], number);
        events.push_back(std::move(event));
    }
    bundle["Events"] = std::move(events);
    return bundle;
}

/// One tower stage from its compact row: a single survival wave of its enemies, its one-time rewards and factors.
Json MakeArenaRow(const Json& row, std::string_view source) {
    if (!row.is_array() || row.size() != 8 || !row[0].is_array() || row[0].empty())
        throw DataError(source, "Stages",
                        "has a stage that is not [enemies, seconds, area, modifier, tokens, coins, health, damage]");
    Json enemies = Json::array();
    for (const Json& enemy : row[0])
        enemies.push_back({{"EnemyId", enemy}});
    const Json wave = {
        {"SurviveDuration", row[1]},
        {"SubWaves", Json::array({{{"Enemies", enemies}, {"Duration", -1}, {"MaxCount", 45}, {"Time", 2}}})}};
    Json chapter = {{"LevelConfig", {{"LevelWaves", Json::array({wave})}}},
                    {"OneTimeRewards", Json::array({Json::array({529, row[4]}), Json::array({0, row[5]})})},
                    {"EnemyHealthFactor", row[6]},
                    {"EnemyDamageFactor", row[7]}};
    return {{"ChapterData", std::move(chapter)}, {"EnemyRemapArea", row[2]}, {"ModifierId", row[3]}};
}

/// The arenas of a bundle's days with the kits in turn, all climbing the same tower, and a forge offer for every day
/// that they cover: a joker each seventh day, the weapons in turn.
Json MakeArenaBundle(const Json& rule, std::string_view source, int index) {
    Json rows = Json::array();
    for (const Json& row : rule["Stages"])
        rows.push_back(MakeArenaRow(row, source));
    const EventSchedule& schedule = ArenaEventSchedule;
    Json bundle = rule["Schedule"];
    Json events = Json::array();
    const BundleEvents numbers = BundleEventsOf(schedule, index);
    for (int number = numbers.First; number <= numbers.Last; ++number) {
        Json event = ScheduledEvent(schedule, number);
        event["BalanceConfig"] = {{"ArenaRows", rows}};
        TakeKit(event, rule["Kits"], number);
        events.push_back(std::move(event));
    }
    const Json& forge = rule["ForgeWeapons"];
    Json offers = Json::array();
    const std::int64_t epochDay = schedule.EpochTicks / schedule.TicksPerDay;
    const std::int64_t firstDay = (schedule.EpochTicks + numbers.First * schedule.EventTicks) / schedule.TicksPerDay;
    const std::int64_t lastDay =
        (schedule.EpochTicks + (numbers.Last + 1) * schedule.EventTicks) / schedule.TicksPerDay;
    for (std::int64_t day = firstDay; day < lastDay; ++day) {
        const std::int64_t count = day - epochDay;
        offers.push_back({{"OfferDate", day * schedule.TicksPerDay},
                          {"IsJoker", count % 7 == 6},
                          {"WeaponId", forge[static_cast<std::size_t>(count) % forge.size()]}});
    }
    bundle["Events"] = std::move(events);
    bundle["Offers"] = std::move(offers);
    return bundle;
}

} // namespace

std::string MakeDatedBundle(const EventSchedule& schedule, std::string_view kits, std::string_view source, int index) {
    if (index < 0)
        throw DataError(source, "", "makes no bundle before its first");
    if (std::string_view(schedule.RuleName) == BossEventSchedule.RuleName)
        return MakeBossEventBundle(ReadKits(kits, source, {"Kits"}), index).dump(1) + "\n";
    if (std::string_view(schedule.RuleName) == ArenaEventSchedule.RuleName)
        return MakeArenaBundle(ReadKits(kits, source, {"Stages", "Kits", "ForgeWeapons"}), source, index).dump() + "\n";
    throw DataError(source, "", "is no dated rule");
}

const EventSchedule* DatedBundles::RuleOf(std::string_view path, int& index) {
    static constexpr std::array<const EventSchedule*, 2> Rules = {&BossEventSchedule, &ArenaEventSchedule};
    for (const EventSchedule* schedule : Rules) {
        const std::string_view prefix = schedule->BundlePrefix;
        if (!path.starts_with(prefix) || !path.ends_with(".json"))
            continue;
        const std::string_view number = path.substr(prefix.size(), path.size() - prefix.size() - 5);
        // One spelling a number: no sign, no leading zero.
        if (number.empty() || number.size() > 9 || (number.size() > 1 && number.front() == '0') ||
            !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            return nullptr;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        return error == std::errc() && end == number.data() + number.size() ? schedule : nullptr;
    }
    return nullptr;
}

bool DatedBundles::Exists(std::string_view path) {
    if (_folder.Exists(path))
        return true;
    int index = 0;
    const EventSchedule* schedule = RuleOf(path, index);
    return schedule && _folder.Exists(std::string(RulesFolder) + schedule->RuleName);
}

std::optional<std::string> DatedBundles::Read(std::string_view path) {
    if (std::optional<std::string> bytes = _folder.Read(path))
        return bytes;
    int index = 0;
    const EventSchedule* schedule = RuleOf(path, index);
    if (!schedule)
        return std::nullopt;
    {
        const std::lock_guard lock(_mutex);
        if (const auto found = _made.find(path); found != _made.end())
            return found->second;
    }
    const std::string rule = std::string(RulesFolder) + schedule->RuleName;
    const std::optional<std::string> kits = _folder.Read(rule);
    if (!kits)
        return std::nullopt;
    std::string bundle;
    try {
        bundle = MakeDatedBundle(*schedule, *kits, rule, index);
    } catch (const std::exception& error) {
        throw FileError(std::string(path) + " cannot be made: " + error.what());
    }
    const std::lock_guard lock(_mutex);
    if (_made.size() >= KeptBundles)
        _made.erase(_made.begin());
    _made.insert_or_assign(std::string(path), bundle);
    return bundle;
}

} // namespace brackwold

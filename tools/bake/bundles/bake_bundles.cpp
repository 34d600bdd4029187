#include "bake/bundles/bake_bundles.h"

#include "backend/protocol/arena_event_schedule.h"
#include "backend/protocol/boss_event_schedule.h"
#include "bake/core/bake_error.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/json/json.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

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

/// The boss events' bundles, made by the rule of BossEventSchedule from the kits: its shared part, and the events of
/// each bundle's days with the kits in turn.
std::vector<SourceFile> MakeBossEventBundles(const SourceFile& kits) {
    const Json source = ParseJson(kits.Text, kits.Path.string());
    if (!source.contains("Schedule") || !source.contains("Kits") || !source["Kits"].is_array() ||
        source["Kits"].empty())
        throw BakeError(kits.Path.string(), "needs a Schedule and a list of Kits");
    const Json& list = source["Kits"];
    std::vector<SourceFile> bundles;
    for (int index = 0; index < BossEventSchedule.BundleCount; ++index) {
        Json bundle = source["Schedule"];
        Json events = Json::array();
        const BundleEvents numbers = BundleEventsOf(BossEventSchedule, index);
        for (int number = numbers.First; number <= numbers.Last; ++number) {
            Json event = ScheduledEvent(BossEventSchedule, number);
            TakeKit(event, list, number);
            events.push_back(std::move(event));
        }
        bundle["Events"] = std::move(events);
        bundles.push_back({std::filesystem::path(BossEventSchedule.BundleName(index)), bundle.dump(1) + "\n"});
    }
    return bundles;
}

/// One tower stage from its compact row: a single survival wave of its enemies, its one-time rewards and factors.
Json MakeArenaRow(const Json& row, const std::string& path) {
    if (!row.is_array() || row.size() != 8 || !row[0].is_array() || row[0].empty())
        throw BakeError(path,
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

/// The arenas' bundles, made by the rule of ArenaEventSchedule: the shared part, the arenas of each bundle's days with
/// the kits in turn, all climbing the same tower, and a forge offer for every day that they cover.
std::vector<SourceFile> MakeArenaBundles(const SourceFile& kits) {
    const std::string path = kits.Path.string();
    const Json source = ParseJson(kits.Text, path);
    for (const char* key : {"Schedule", "Stages", "Kits", "ForgeWeapons"}) {
        if (!source.contains(key) ||
            (std::string_view(key) != "Schedule" && (!source[key].is_array() || source[key].empty())))
            throw BakeError(path, "needs a Schedule and lists of Stages, Kits and ForgeWeapons");
    }
    Json rows = Json::array();
    for (const Json& row : source["Stages"])
        rows.push_back(MakeArenaRow(row, path));
    const Json& list = source["Kits"];
    const Json& forge = source["ForgeWeapons"];
    std::vector<SourceFile> bundles;
    for (int index = 0; index < ArenaEventSchedule.BundleCount; ++index) {
        Json bundle = source["Schedule"];
        Json events = Json::array();
        const BundleEvents numbers = BundleEventsOf(ArenaEventSchedule, index);
        for (int number = numbers.First; number <= numbers.Last; ++number) {
            Json event = ScheduledEvent(ArenaEventSchedule, number);
            event["BalanceConfig"] = {{"ArenaRows", rows}};
            TakeKit(event, list, number);
            events.push_back(std::move(event));
        }
        Json offers = Json::array();
        const std::int64_t firstDay = (ArenaEventSchedule.EpochTicks + numbers.First * ArenaEventSchedule.EventTicks) /
                                      ArenaEventSchedule.TicksPerDay;
        const std::int64_t lastDay =
            (ArenaEventSchedule.EpochTicks + (numbers.Last + 1) * ArenaEventSchedule.EventTicks) /
            ArenaEventSchedule.TicksPerDay;
        for (std::int64_t day = firstDay; day < lastDay; ++day) {
            const std::int64_t count = day - ArenaEventSchedule.EpochTicks / ArenaEventSchedule.TicksPerDay;
            offers.push_back({{"OfferDate", day * ArenaEventSchedule.TicksPerDay},
                              {"IsJoker", count % 7 == 6},
                              {"WeaponId", forge[static_cast<std::size_t>(count) % forge.size()]}});
        }
        bundle["Events"] = std::move(events);
        bundle["Offers"] = std::move(offers);
        bundles.push_back({std::filesystem::path(ArenaEventSchedule.BundleName(index)), bundle.dump() + "\n"});
    }
    return bundles;
}

} // namespace

void BakeBundles(const BakeContext& context) {
    std::vector<SourceFile> sources = context.ReadSources("assets/bundles", ".json");
    const std::vector<SourceFile> kits = context.ReadSources("assets/schedules", ".json");
    std::vector<SourceFile> watched = sources;
    watched.insert(watched.end(), kits.begin(), kits.end());
    context.RunIfChanged("bundles", watched, [&] {
        // The authored bundles go beside the made ones too, so that the shared server's one folder of bundles holds
        // every bundle that a schedule entry may name; the game reads the authored ones from its assets.
        for (const SourceFile& bundle : sources)
            context.Write(std::filesystem::path("bundles") / bundle.Path.filename(), bundle.Text);
        std::vector<SourceFile> bundles = sources;
        for (const SourceFile& kit : kits) {
            std::vector<SourceFile> made;
            if (kit.Path.filename() == "boss_event.json")
                made = MakeBossEventBundles(kit);
            else if (kit.Path.filename() == "arena.json")
                made = MakeArenaBundles(kit);
            else
                throw BakeError(kit.Path.string(), "is no schedule that the bake knows");
            for (SourceFile& bundle : made) {
                context.Write(std::filesystem::path("bundles") / bundle.Path, bundle.Text);
                bundles.push_back(std::move(bundle));
            }
        }
        std::string index = "{\n";
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            const SourceFile& bundle = bundles[i];
            index += fmt::format(R"(  "{}": {{"hash": "{}", "crc": {}}}{})", bundle.Path.filename().string(),
                                 ToHex(Md5(bundle.Text)), Crc32(bundle.Text), i + 1 < bundles.size() ? ",\n" : "\n");
        }
        context.Write("bundles.json", index + "}\n");
    });
}

} // namespace brackwold

#include "bake/bundles/bake_bundles.h"

#include "backend/protocol/boss_event_schedule.h"
#include "bake/core/bake_error.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/json/json.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The boss events' bundles, made by the rule of BossEventSchedule from the kits: its shared part, and the events of
/// each bundle's days with the kits in turn.
std::vector<SourceFile> MakeBossEventBundles(const SourceFile& kits) {
    const Json source = ParseJson(kits.Text, kits.Path.string());
    if (!source.contains("Schedule") || !source.contains("Kits") || !source["Kits"].is_array() ||
        source["Kits"].empty())
        throw BakeError(kits.Path.string(), "needs a Schedule and a list of Kits");
    const Json& list = source["Kits"];
    std::vector<SourceFile> bundles;
    for (int index = 0; index < BossEventSchedule::BundleCount; ++index) {
        Json bundle = source["Schedule"];
        Json events = Json::array();
        const int first = index * BossEventSchedule::EventsPerBundle - 1;
        for (int number = std::max(first, 0); number <= first + BossEventSchedule::EventsPerBundle + 1; ++number) {
            Json event = Json::object();
            const std::int64_t start = BossEventSchedule::EpochTicks + number * BossEventSchedule::EventTicks;
            event["Id"] = BossEventSchedule::EventId(number);
            event["StartTimeTicks"] = start;
            // Back to back: an event's end is inclusive, so it ends one tick before the next begins.
            event["EndTimeTicks"] = start + BossEventSchedule::EventTicks - 1;
            for (const auto& [key, value] : list[static_cast<std::size_t>(number) % list.size()].items())
                event[key] = value;
            events.push_back(std::move(event));
        }
        bundle["Events"] = std::move(events);
        bundles.push_back({std::filesystem::path(BossEventSchedule::BundleName(index)), bundle.dump(1) + "\n"});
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
        std::vector<SourceFile> bundles = sources;
        for (const SourceFile& kit : kits) {
            if (kit.Path.filename() != "boss_event.json")
                throw BakeError(kit.Path.string(), "is no schedule that the bake knows");
            for (SourceFile& made : MakeBossEventBundles(kit)) {
                context.Write(std::filesystem::path("bundles") / made.Path, made.Text);
                bundles.push_back(std::move(made));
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

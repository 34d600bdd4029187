#include "bake/bundles/bake_bundles.h"

#include "bake/core/bake_error.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// The dated rules that the service makes its numbered bundles from (backend/dated_bundles.h).
constexpr const char* DatedRules[] = {"boss_event.json", "arena.json"};

} // namespace

void BakeBundles(const BakeContext& context) {
    const std::vector<SourceFile> sources = context.ReadSources("assets/bundles", ".json");
    const std::vector<SourceFile> kits = context.ReadSources("assets/schedules", ".json");
    std::vector<SourceFile> watched = sources;
    watched.insert(watched.end(), kits.begin(), kits.end());
    context.RunIfChanged("bundles", watched, [&] {
        // The authored bundles go beside the rules too, so that the shared server's one folder of bundles holds every
        // bundle that a schedule entry may name; the game reads the authored ones from its assets.
        for (const SourceFile& bundle : sources)
            context.Write(std::filesystem::path("bundles") / bundle.Path.filename(), bundle.Text);
        for (const SourceFile& kit : kits) {
            const std::string name = kit.Path.filename().string();
            if (std::ranges::find(DatedRules, name) == std::end(DatedRules))
                throw BakeError(kit.Path.string(), "is no schedule that the service knows");
            context.Write(std::filesystem::path("bundles") / "rules" / name, kit.Text);
        }
        std::string index = "{\n";
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const SourceFile& bundle = sources[i];
            index += fmt::format(R"(  "{}": {{"hash": "{}", "crc": {}}}{})", bundle.Path.filename().string(),
                                 ToHex(Md5(bundle.Text)), Crc32(bundle.Text), i + 1 < sources.size() ? ",\n" : "\n");
        }
        context.Write("bundles.json", index + "}\n");
    });
}

} // namespace brackwold

#include "bake/bundles/bake_bundles.h"

#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"

#include <fmt/format.h>

namespace brackwold {

void BakeBundles(const BakeContext& context) {
    const std::vector<SourceFile> sources = context.ReadSources("assets/bundles", ".json");
    context.RunIfChanged("bundles", sources, [&] {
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

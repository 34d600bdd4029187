#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/assets/config_library.h"
#include "playtest/core/check.h"
#include "playtest/core/studio.h"

namespace brackwold {
namespace {

void ReadAllTuning(Harness& game) {
    // Installers say which files are read, so every scope must have been entered once.
    for (const TemplateHome& home : Registered<TemplateHome>::All()) {
        home.Enter(game);
        game.Restart();
    }
    for (const std::string& problem : game.Resolve<Assets>().Shared<ConfigLibrary>().Check())
        // The developer tools, which read their own tuning, are compiled into debug builds alone.
        if (BRACKWOLD_DEBUG || !problem.starts_with("config/devtools/"))
            LogError("{}", problem);
}

const Registered<ContentCheck> Tuning({"tuning", ReadAllTuning});

} // namespace
} // namespace brackwold

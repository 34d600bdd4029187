/*
 * Builds templates one at a time and destroys them at once, grouped by the TemplateHome they
 * belong to: first those without a home, then, after a restart for each home, those of that home.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/templates/template_library.h"
#include "playtest/core/check.h"
#include "playtest/core/studio.h"

namespace brackwold {
namespace {

// A null home stands for the templates for which HomeOf gives null; nothing is entered for them.
void BuildAllOf(const TemplateHome* home, Harness& game) {
    if (home)
        home->Enter(game);
    Studio studio(game);
    for (const std::string& name : game.Resolve<Assets>().Shared<TemplateLibrary>().Names())
        // The developer tools' views are compiled into debug builds alone.
        if (HomeOf(name) == home && (BRACKWOLD_DEBUG || !name.starts_with("devtools/")))
            RunGuarded(name, [&] { studio.Show(name).DestroyNow(); });
}

void BuildEveryTemplate(Harness& game) {
    BuildAllOf(nullptr, game);
    for (const TemplateHome& home : Registered<TemplateHome>::All()) {
        game.Restart();
        BuildAllOf(&home, game);
    }
}

const Registered<ContentCheck> Templates({"templates", BuildEveryTemplate});

} // namespace
} // namespace brackwold

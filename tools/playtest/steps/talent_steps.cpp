/*
 * Registers the `talents` step, which makes one quick upgrade for each level asked for; with
 * LEVELS at 0 or below, it grants nothing.
 */
#include "game/meta/talents/talent_selection_model.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void GrantTalents(Harness& game, CommandLine& words) {
    for (int left = words.TakeNumber<int>("LEVELS"); left > 0; --left)
        game.Resolve<TalentSelectionModel>().QuickTalentUpgrade();
}

const Registered<ScriptStep> Talents({"talents", "LEVELS", "grants random talent levels for nothing", GrantTalents});

} // namespace

} // namespace brackwold

/*
 * Switches scenes through the game's own service and waits for the loading to end, both for C++
 * callers and for the script step `scene`.
 */
#include "playtest/core/scenes.h"

#include "playtest/core/script.h"

namespace brackwold {

void EnterScene(Harness& game, SceneIndex scene) {
    auto& scenes = game.Resolve<ISceneManagementService>();
    const auto isIdle = [&] { return !scenes.Loading(); };
    // A load already under way is let finish first, so that the wait after the switch is for this
    // switch.
    game.WaitUntil(isIdle, "the scene to load");
    if (scene == SceneIndex::Gameplay)
        scenes.SwitchToGameplayScene();
    else if (scene == SceneIndex::Main)
        scenes.SwitchToMainScene();
    else
        scenes.ReloadSavegameScene();
    game.WaitUntil(isIdle, "the scene to load");
    // A reload of the savegame may end in whichever scene it likes, so only the other two are
    // checked.
    if (scene != SceneIndex::Savegame && scenes.CurrentSceneIndex().Value() != scene)
        throw PlaytestFailure(fmt::format("the scene {} did not start", scene));
}

namespace {

void SwitchScene(Harness& game, CommandLine& words) {
    const std::optional<SceneIndex> scene = ParseEnum<SceneIndex>(words.Take("SCENE"), true);
    if (!scene || *scene < SceneIndex::Savegame)
        throw UsageError("SCENE must be main, gameplay or savegame");
    EnterScene(game, *scene);
}

const Registered<ScriptStep> SceneStep({"scene", "main|gameplay|savegame", "switches scenes directly", SwitchScene});

} // namespace

} // namespace brackwold

#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(SceneIndex, Root, Loading, Savegame, Main, Gameplay);

/// Switches between the main screen and a run behind the loading screen. A request while `Loading` is dropped.
class ISceneManagementService {
public:
    virtual ~ISceneManagementService() = default;

    virtual void SwitchToGameplayScene() = 0;
    virtual void SwitchToMainScene() = 0;
    /// Builds everything anew over a savegame that has been replaced. It does not save first.
    virtual void ReloadSavegameScene() = 0;

    virtual bool Loading() const = 0;
    /// Not for the first load.
    virtual Observable<Unit> OnSceneSwitchStarted() const = 0;
    /// Once the scene is uncovered, and just before `CurrentSceneIndex` changes.
    virtual Observable<SceneIndex> OnSceneInitialized() const = 0;
    virtual const ReactiveProperty<SceneIndex>& CurrentSceneIndex() const = 0;
};

} // namespace brackwold

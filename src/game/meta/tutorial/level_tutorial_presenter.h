/*
 * Declares the presenter that runs the first run's lessons as coroutine tasks it owns, started
 * from the container's call to Initialize. Its collaborators are injected as references while it
 * is constructed, so it has to be created where all of them can be resolved.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class IGameplayHudHosts;
class IJoystick;
class ILevelModel;
class IPauseMenu;
class IPauseService;
class IPlayerLevelModel;
class ISceneManagementService;
class ITutorialPersistence;
class Input;
class Node;

/// Talks a new player through the first run, which stands still until the first touch.
class LevelTutorialPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Teach();
    Task<> TeachMoving();
    bool IsSteeringByKeys() const;
    Task<> SayBriefly(std::string text);
    void Say(const std::string& text);

    const IGameplayHudHosts& _hud = Inject();
    const IPauseMenu& _pauseMenu = Inject();
    IJoystick& _joystick = Inject();
    Input& _input = Inject();
    ILevelModel& _level = Inject();
    IPauseService& _pause = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    ISceneManagementService& _scenes = Inject();
    ITutorialPersistence& _tutorial = Inject();
    // Starts as null, unlike the injected references above, so code that touches it must allow for
    // there being no bubble yet.
    Node* _bubble = nullptr;
};

} // namespace brackwold

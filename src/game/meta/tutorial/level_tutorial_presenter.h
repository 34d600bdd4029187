#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class GameplayHudView;
class GameplayPauseMenuView;
class ILevelModel;
class IPanelManagementService;
class IPauseService;
class IPlayerLevelModel;
class ISceneManagementService;
class ITutorialPersistence;
class Input;
class Node;
class TouchControlView;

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

    IDisposer& _disposer = Inject();
    GameplayHudView& _hud = Inject();
    GameplayPauseMenuView& _pauseMenu = Inject();
    TouchControlView& _joystick = Inject();
    Input& _input = Inject();
    ILevelModel& _level = Inject();
    IPanelManagementService& _panels = Inject();
    IPauseService& _pause = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    ISceneManagementService& _scenes = Inject();
    ITutorialPersistence& _tutorial = Inject();
    Node* _bubble = nullptr;
};

} // namespace brackwold

#pragma once

#include "base/inject/container.h"
#include "base/tasks/task.h"
#include "game/app/game_options.h"

namespace brackwold {

class BootScreenView;
class Engine;

/// The whole game, as its hosts see it: making one starts it on the engine, and destroying it quits. The host runs the
/// engine's frames in between.
class Game final : public TaskOwner {
public:
    /// Throws when even the boot screen cannot be shown, as there would be nothing to tell the player with.
    explicit Game(Engine& engine, GameOptions options = {});
    ~Game();

    /// True until the first scene is uncovered, or the start has failed.
    bool IsStarting() const { return !_start.IsCompleted(); }

    /// True while the start waits for the player to read what happened to the savegame.
    bool IsAskingAboutTheSavegame() const { return _isAskingAboutTheSavegame; }

private:
    Task<> LoadNormal(BootScreenView* boot);

    const GameOptions _options;
    Container _scope;
    bool _isAskingAboutTheSavegame = false;
    Task<> _start = CompletedTask();
};

} // namespace brackwold

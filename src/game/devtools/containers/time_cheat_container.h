/*
 * Exposes the time scale and the target frame rate as editable values, with a separate path for
 * edits made while the game is paused.
 */
#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class Application;
class FrameLoop;
class IPauseService;

/// The game's time scale and the target frame rate.
class TimeCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Time";

    TimeCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

    float TimeScale() const;
    // Applies at once while running; during a pause it briefly unpauses, so that the pause then
    // starts from the new scale.
    void SetTimeScale(float scale);

private:
    FrameLoop& _loop = Inject();
    IPauseService& _pause = Inject();
    Application& _application = Inject();
    // What TimeScale() reports during a pause, in place of the loop's scale.
    float _pausedScale = 1;
};

} // namespace brackwold

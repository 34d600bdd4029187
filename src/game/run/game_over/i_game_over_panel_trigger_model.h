#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// An empty title or hint stands for the usual one.
struct GameOverRequest {
    bool AllowRevive = true;
    std::string OverrideTitle;
    std::string OverrideHint;
};

/// Asks for the game-over panel.
class IGameOverPanelTriggerModel {
public:
    virtual ~IGameOverPanelTriggerModel() = default;

    virtual Observable<GameOverRequest> OnTriggerPanel() const = 0;
    virtual void Trigger(bool allowRevive, std::string overrideTitle = {}, std::string overrideHint = {}) = 0;
};

} // namespace brackwold

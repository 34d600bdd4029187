#pragma once

#include "base/inject/inject.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"

namespace brackwold {

class IProgressPersistence;
class ITimeProvider;
struct UnaskedPanelsConfig;
struct UnaskedPanelsSavegame;

/// Counts the panels that open unasked against the tuning: none in a new player's first runs, and a few a launch and
/// an hour. The hour's count is kept in the savegame, so that a relaunch does not start it anew;
/// the launch's lives with the savegame scope.
class UnaskedPanelsModel final : public IUnaskedPanels {
public:
    bool MayOpen(bool isOnlyWayIn = false) const override;
    void Opened() override;

private:
    IProgressPersistence& _progress = Inject();
    const ITimeProvider& _time = Inject();
    const UnaskedPanelsConfig& _config = Inject();
    UnaskedPanelsSavegame& _savegame = Inject();
    int _openedThisLaunch = 0;
};

} // namespace brackwold

#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

namespace brackwold {

class IPanelManagementService;
class IPauseService;

/// Holds the run still for as long as any panel is open.
class GameplayPausePresenter final : public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    IPauseService& _pause = Inject();
};

} // namespace brackwold

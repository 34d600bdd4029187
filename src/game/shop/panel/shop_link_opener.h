#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IDeepLinkService;
class IPanelManagementService;

/// Opens the shop for a link of the game's own that names it, on the main screen only: a link that comes during a run
/// waits, as every other link does, until the player is back there, and is not opened over the fight.
class ShopLinkOpener final : public IInitializable {
public:
    /// The command of a link that opens the shop.
    static constexpr const char* Shop = "shop";

    void Initialize() override;

private:
    void Open();

    IDisposer& _disposer = Inject();
    IDeepLinkService& _deepLinks = Inject();
    IPanelManagementService& _panels = Inject();
};

} // namespace brackwold

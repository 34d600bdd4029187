#pragma once

#include "base/inject/inject.h"
#include "base/inject/type_id.h"

#include <cstdint>
#include <unordered_map>

namespace brackwold {

class IPanelManagementService;
class RenderSystem;

/// Once a panel has closed, the renderer lets go of the pages that were first drawn while it was open and that the
/// screen under it does not draw. Left to the budget, every page that the panels of a scene showed stayed until the
/// scene changed: in an hour of random play the copies held twice what the screen drew. The pages of the screen
/// under a panel were made before it opened, and stay, even while a full-screen panel hides them.
class PanelTextureRelease final : public IInitializable {
public:
    void Initialize() override;

private:
    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    RenderSystem& _render = Inject();
    /// The first list drawn with each open panel.
    std::unordered_map<TypeId, std::uint64_t> _openedAt;
};

} // namespace brackwold

#pragma once

#include "base/inject/inject.h"
#include "game/app/links/i_deep_link_service.h"

namespace brackwold {

class Application;
class ILogger;
struct GameOptions;

/// Starts with the link that the game was launched with and those that came while it started, then takes each that
/// the system hands over while the game runs.
class DeepLinkService final : public IDeepLinkService, public IInitializable {
public:
    /// Far longer than any link of the game's own.
    static constexpr std::size_t MaxLinkBytes = 2048;

    void Initialize() override;
    const ReactiveCollection<DeepLink>& DeeplinkUrls() const override { return _links; }
    void ClearDeepLinks() override { _links.Clear(); }
    void ActivateDeepLink(std::string_view deeplinkUrl) override;

private:
    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    const GameOptions& _options = Inject();
    const Application& _application = Inject();
    ReactiveCollection<DeepLink> _links;
};

} // namespace brackwold

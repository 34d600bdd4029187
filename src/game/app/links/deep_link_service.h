#pragma once

#include "base/inject/inject.h"
#include "game/app/links/i_deep_link_service.h"

namespace brackwold {

struct GameOptions;

/// Starts with the link that the game was launched with.
class DeepLinkService final : public IDeepLinkService, public IInitializable {
public:
    void Initialize() override;
    const ReactiveCollection<DeepLink>& DeeplinkUrls() const override { return _links; }
    void ClearDeepLinks() override { _links.Clear(); }
    void ActivateDeepLink(std::string_view deeplinkUrl) override;

private:
    const GameOptions& _options = Inject();
    ReactiveCollection<DeepLink> _links;
};

} // namespace brackwold

#include "game/app/links/deep_link_service.h"

#include "base/text/strings.h"
#include "game/app/game_options.h"

namespace brackwold {

void DeepLinkService::Initialize() {
    ActivateDeepLink(_options.LaunchUrl);
}

void DeepLinkService::ActivateDeepLink(std::string_view deeplinkUrl) {
    const std::vector<std::string_view> pieces = Split(deeplinkUrl, '?');
    if (pieces.size() < 2)
        return;
    const std::vector<std::string_view> parts = Split(pieces[1], '#');
    _links.Add(DeepLink(parts.begin(), parts.end()));
}

} // namespace brackwold

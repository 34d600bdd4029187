#include "game/devtools/containers/ads_cheat_container.h"

#include "game/services/ads/i_ad_service.h"

namespace brackwold {

AdsCheatContainer::AdsCheatContainer() {
    // The local ad cards have no debugging screen of their own and keep no consent, so the ads offer only the state.
    DeclareValue<CheatVideoAdState>(
        "VideoAdState", [this] { return _ads.CheatVideoAdState().Value(); },
        [this](CheatVideoAdState state) { _ads.CheatVideoAdState().Set(state); });
}

} // namespace brackwold
